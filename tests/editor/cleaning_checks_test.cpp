/*
 * Bakes tools with one part missing or misplaced and checks that the bake reports it with the file
 * and line. The templates are kept as small as the checks allow, and each test matches a piece of
 * the message.
 */
#include "editor/bake_fixture.h"

namespace editor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using CleaningChecks = BakeFixture;

TEST_F(CleaningChecks, AShaverWithNoHandStopsTheBake) {
    EXPECT_THAT(ProblemsOf({{"shaver.yaml",
                             "TouchOperatingSystem: {}\n"
                             "BeardShaver: {ToolId: 4016, trigger_point: Tip, straight: S, bend: B}\n"
                             "children: {Tip: {}, S: {}, B: {}}"}}),
                ElementsAre(HasSubstr("shaver.yaml:2: a shaving tool needs a hand dot")));
}

// The Animator on the child Ani raises EnableEnd in both cases, which is not enough. In the second
// case the root gains a clip of its own, but that raises EndEnableTool instead.
TEST_F(CleaningChecks, AFaceCreamMustRaiseEnableEndOnItsOwnNode) {
    const std::string cream =
        "FaceCream: {ToolId: 4015, ToolAni: Ani, BoxObj: Box, spoonObj: Spoon, handTran: Hand}\n"
        "children:\n"
        "  Ani: {Animator: {states: {Rest: {events: {end: EnableEnd}}}}, currencyScript: {}}\n"
        "  Box: {}\n  Spoon: {}\n  Hand: {}\n";
    EXPECT_THAT(ProblemsOf({{"cream.yaml", cream}}), ElementsAre(HasSubstr("cream.yaml:1: the face cream needs")));
    EXPECT_THAT(
        ProblemsOf({{"cream.yaml", cream + "ClipPlayer: {clips: {ToolEnable: {events: {end: EndEnableTool}}}}"}}),
        ElementsAre(HasSubstr("raises the event EnableEnd")));
}

TEST_F(CleaningChecks, ACreamWithNoAreasStopsTheBake) {
    EXPECT_THAT(
        ProblemsOf({{"scrub.yaml",
                     "RoleItem: {Name: Nobody, spritePath: Figure}\n"
                     "children:\n"
                     "  Figure: {RoleSpritePath: {}}\n"
                     "  Scrub:\n"
                     "    ScrubCream: {ToolId: 4006, ToolAni: Ani, BoxObj: Box, spoonObj: Spoon, handTran: Hand}\n"
                     "    children: {Ani: {Animator: {states: {Rest: {}}}}, Box: {}, Spoon: {}, Hand: {}}\n"}}),
        testing::Contains(HasSubstr("scrub.yaml:5: the customer's list of cream areas needs at least 1")));
}

}  // namespace
}  // namespace editor
