/*
 * Checks that a bake also tries its results against the engine's own rules, and that the tool
 * config can be loaded from the finished pack. Mistakes in components, fields and node references
 * must come back as problems with file and line. BakedConfig needs a bake that succeeded first,
 * since it opens the pack on disk.
 */
#include "core/data/stored_tool_config.h"
#include "editor/bake_fixture.h"
#include "engine/graphics/sprite.h"

namespace editor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Rehearsal : public BakeFixture {
protected:
    core::ToolConfig BakedConfig() const {
        engine::Assets assets(engine::Pack::Open(options.pack));
        return core::LoadToolConfig(assets);
    }
};

TEST_F(Rehearsal, WhatTheEngineRefusesStopsTheBake) {
    // kit.yaml holds an unknown component too, but it is abstract and nothing extends it, so three
    // problems are expected and not four.
    EXPECT_THAT(
        ProblemsOf({{"kit.yaml", "abstract: true\nNonsense: {}"},
                    {"a.yaml", "children:\n  A: {Gadget: {}}\n  B: {GameData: {level: 1}}"},
                    {"scenes/S.yaml", "GameData:\n  onLevelRead: [{target: Nobody, call: SetActive}]"}}),
        ElementsAre(HasSubstr("a.yaml:2: unknown component 'Gadget'"), HasSubstr("a.yaml:3: unknown field 'level'"),
                    HasSubstr("S.yaml:2: there is no node 'Nobody'")));
    // The folder is new for this test, so a pack here could only come from the failed bake.
    EXPECT_FALSE(std::filesystem::exists(options.pack));
}

TEST_F(Rehearsal, TheCatalogueIsStoredWithItsLockedTools) {
    ASSERT_THAT(ProblemsOf(WithCatalogue("toolInfos: [{ID: 1008, Locked: true, toolSprite: s/a}]")), IsEmpty());
    const core::ToolConfig config = BakedConfig();
    EXPECT_EQ(config.GetInfos(4001)->toolClass, core::ToolClassification::clean);
    ASSERT_EQ(config.lockedTool.size(), 1U);
    // The name comes from the workbook, while the lock and the sprite come from the YAML settings
    // for the same ID.
    EXPECT_EQ(config.lockedTool[0]._name, "理发剪");
    EXPECT_EQ(config.lockedTool[0].toolSprite.name, "s/a");

    EXPECT_THAT(ProblemsOf(WithCatalogue("toolInfos: [{ID: 1009, toolSprite: s/a}]")),
                ElementsAre("content/config/ToolConfig.yaml:2: the workbook has no tool 1009"));
}

}  // namespace
}  // namespace editor
