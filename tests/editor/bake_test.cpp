/*
 * Bakes small content folders through the shared fixture and checks what reaches the pack. The
 * first test opens the finished pack and compares the names listed under five asset kinds. The
 * second makes a good pack, adds faulty sources to the same folder and compares the pack's bytes
 * before and after.
 */
#include "editor/bake_fixture.h"

namespace editor {
namespace {

using engine::AssetKind;
using testing::ElementsAre;
using testing::IsEmpty;

using Baking = BakeFixture;

TEST_F(Baking, EachSourceGetsItsKindAndName) {
    ASSERT_THAT(ProblemsOf({{"scenes/Menu.yaml", "children: {Piece: !include parts/piece }"},
                            {"parts/piece.yaml", "{}"},
                            {"tools/base.yaml", "abstract: true"},
                            {"tools/wipe.yaml", "extends: tools/base"},
                            {"ui/hand.yaml", "resource: Prefab/Hand"},
                            {"clips/ui/pop.yaml", "length: 1"},
                            {"config/channel.xml", "<a/>"},
                            {"text/English.txt", "a = b"}}),
                IsEmpty());

    const auto pack = engine::Pack::Open(options.pack);
    EXPECT_THAT(pack->Names(AssetKind::Scene), ElementsAre("Menu"));
    // `resource` replaces the path as the name, so ui/hand becomes Prefab/Hand. The abstract
    // tools/base and the included parts/piece get no entry of their own.
    EXPECT_THAT(pack->Names(AssetKind::Template), ElementsAre("Prefab/Hand", "tools/wipe"));
    EXPECT_THAT(pack->Names(AssetKind::Data), ElementsAre("clips/ui/pop"));
    EXPECT_THAT(pack->Names(AssetKind::Text), ElementsAre("Configs/channel", "Localization/English"));
    EXPECT_THAT(pack->Names(AssetKind::Font), ElementsAre("fallback", "main"));
}

TEST_F(Baking, EveryMistakeIsReportedOnceAndThePackStays) {
    ASSERT_THAT(ProblemsOf({{"a.yaml", "{}"}}), IsEmpty());
    const auto before = engine::ReadFile(options.pack);

    // BakeWith leaves earlier files in place and overwrites a.yaml. Both a and b inherit the two
    // mistakes of base, yet each shows once, at its line in base, with a as the file named.
    EXPECT_THAT(BakeWith({{"base.yaml", "abstract: true\nchildren:\n  A: {rot: left}\n  B: {pos: 3}"},
                          {"a.yaml", "extends: base"},
                          {"b.yaml", "extends: base"}})
                    .problems,
                ElementsAre("content/base.yaml:3: expected a number, not 'left' (in a)",
                            "content/base.yaml:4: expected a list (in a)"));
    EXPECT_TRUE(engine::ReadFile(options.pack) == before);
}

}  // namespace
}  // namespace editor
