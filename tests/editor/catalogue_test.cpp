/*
 * Runs the bake's steps by hand up to the completed catalogue and then loads the tool config that
 * the game would read. One customer, written as YAML, supplies a tray with a comb, a dress and a
 * disc of four options. Complete bakes documents and art, fills the engine's registry, completes
 * the catalogue and returns the problems. It leaves the result in `assets`, so a test must call it
 * before loading the config.
 */
#include "editor/catalogue/catalogue.h"

#include "app/register.h"
#include "core/data/stored_tool_config.h"
#include "core/tools/color_disc.h"
#include "core/tools/tool_base.h"
#include "editor/art/art.h"
#include "editor/bake_fixture.h"
#include "editor/yaml/documents.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace editor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A tool that offers the disc below it.
class DiscTool final : public core::ToolBase {
public:
    // In kCustomer the disc sits on Comb, the same node as this tool, so the search has to cover
    // the node itself.
    engine::Ref<core::ColorDisc> StyleDisc() const override { return GetNode().GetInChildren<core::ColorDisc>(); }
};

constexpr const char* kCustomer = R"(
name: AdaNode
sheet: s
RoleItem: {Name: Ada, toolGroups: [{groupObj: Tray, tools: [Comb, Dress]}]}
children:
  Tray:
    children:
      Dress:
        art: a
        Animator: {states: {Idle: {}}}
        Clothing: {ToolId: 0, ClothingLocked: true, ToolAni: ., downSprite: .}
      Comb:
        DiscTool: {ToolId: 1008}
        ClipPlayer: {clips: {}}
        ColorDisc: {items: [Option-*], DiscAni: .}
        children:
          Option-0: {art: a, ColorDiscItem: {ColorId: 0, cd: ..}}
          Option-1: {art: a, ColorDiscItem: {ColorId: 1, cd: .., Locked: true}}
          Option-2: {art: a, ColorDiscItem: {ColorId: 2, cd: .., Locked: true, discId: shared}}
          Option-3: {art: a, ColorDiscItem: {ColorId: 3, cd: .., Locked: true, discId: shared}}
)";

/// Completes the catalogue without the components' own checks, which would ask for a whole customer.
class Catalogue : public BakeFixture {
protected:
    // Files in `more` are written last and so replace earlier ones of the same name.
    std::vector<std::string> Complete(const std::string& settings, const Files& more = {}) {
        Write(WithCatalogue(settings));
        Write({{"ada.yaml", kCustomer}});
        Write(more);
        Workshop workshop(options.content, options.cache);
        const YamlFiles yaml(workshop);
        BakeDocuments(workshop, yaml, BakeArt(workshop, yaml));

        const engine::World world;
        engine::Provide(std::make_shared<engine::Assets>(engine::Pack::FromEntries(workshop.entries)));
        app::RegisterAll(engine::Global<engine::Registry>());
        // RegisterAll cannot know a component declared in this test, so DiscTool is added before
        // the catalogue meets the Comb node.
        engine::Global<engine::Registry>().Add<DiscTool>();
        CompleteCatalogue(workshop);
        // Built from the entries again, because the pack provided above was made before
        // CompleteCatalogue ran.
        assets.emplace(engine::Pack::FromEntries(workshop.entries));
        return workshop.problems.Lines();
    }

    std::optional<engine::Assets> assets;
};

TEST_F(Catalogue, TheCustomersLocksAreStored) {
    ASSERT_THAT(Complete("roleItems: [ada]\ntoolInfos: [{ID: 1008, Locked: true, toolSprite: s/a}]"), IsEmpty());
    const core::ToolConfig config = core::LoadToolConfig(*assets);

    // The prefab's name is the template, a `#` and the path of nodes inside it.
    EXPECT_EQ(config.lockedTool.at(0).Prefab.Name(), "ada#Tray/Comb");
    ASSERT_EQ(config.lockedClothing.size(), 1U);
    // Clothing takes the node's name, AdaNode, where the disc options below take the RoleItem's
    // name, Ada.
    EXPECT_EQ(config.lockedClothing[0].ID, "AdaNode-0");
    EXPECT_EQ(config.lockedClothing[0].sprite.name, "s/a");
    // An option's ID joins customer, tool and ColorId. Option-0 is not locked, so it counts as
    // owned from the start.
    EXPECT_TRUE(config.GetDiyDiscIsHaveById("Ada-1008-0"));
    // Three options are locked but two entries result: Option-1 as Ada-1008-1, and Options 2 and 3
    // together under their common discId.
    ASSERT_EQ(config.lockedDiyDisc.size(), 2U);
    EXPECT_EQ(config.lockedDiyDisc[0].ID, "Ada-1008-1");
    EXPECT_EQ(config.lockedDiyDisc[0].sprite.name, "s/a");
    EXPECT_EQ(config.lockedDiyDisc[1].ID, "shared");
}

TEST_F(Catalogue, AnUnlistedCustomerOrToolIsAMistake) {
    EXPECT_THAT(Complete("roleItems: []"), ElementsAre(HasSubstr("'ada' must be listed once")));
    // bea inherits the whole of ada and changes one number. `/Comb` reaches the node inside Tray,
    // and 1009 is not among the workbook's 4001, 1008 and 30066.
    EXPECT_THAT(Complete("roleItems: [ada, bea]",
                         {{"bea.yaml", "{extends: ada, children: {/Comb: {DiscTool: {ToolId: 1009}}}}"}}),
                ElementsAre(HasSubstr("the workbook has no tool 1009, which bea#Tray/Comb is")));
}

}  // namespace
}  // namespace editor
