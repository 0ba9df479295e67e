/*
 * Runs one parameterised test over faulty tools and faces. CustomerWith puts the two YAML pieces
 * of a Fault into a scene, the bake runs on it, and one reported problem must name both the scene
 * file and the expected reason.
 */
#include "editor/bake_fixture.h"

namespace editor {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

/// A customer with a tray, whose tool and parts the cases fill in.
Files CustomerWith(const std::string& tool, const std::string& parts) {
    // The catalogue comes along so that the tool numbers used in the cases can be found in a baked
    // tool config.
    Files files = WithCatalogue("");
    // The pieces are pasted in as text, so their indentation decides where they land: `parts`
    // needs 8 spaces to belong to Figure and `tool` needs 12 to belong to Tool. Each piece must
    // end in a line break, or the next key would join its last line.
    files["scenes/S.yaml"] =
        "children:\n"
        "  Amy:\n"
        "    RoleItem: {spritePath: Figure, toolGroups: [{groupObj: Tray, tools: [Tool]}]}\n"
        "    children:\n"
        "      Figure:\n" +
        parts +
        "      Tray:\n"
        "        children:\n"
        "          Tool:\n" +
        tool;
    return files;
}

struct Fault {
    std::string tool;
    std::string parts;
    std::string reason;
};

class PatchData : public BakeFixture, public testing::WithParamInterface<Fault> {};

TEST_P(PatchData, StopsTheBakeWithTheFileAndTheReason) {
    const Fault& fault = GetParam();
    // AllOf inside Contains asks for file and reason in the same problem, while other problems may
    // stand beside it.
    EXPECT_THAT(ProblemsOf(CustomerWith(fault.tool, fault.parts)),
                Contains(AllOf(HasSubstr("scenes/S.yaml:"), HasSubstr(fault.reason))));
}

// A complete box with one patch, Patch, and its dot, Grip. The cases that use it therefore fail on
// the face in `parts`.
const std::string kPatchBox =
    "            EyeMaskPatch: {ToolId: 4011, ToolAni: Ani, Box: Box, ToolItem: [Patch], rightDot: [Grip]}\n"
    "            children:\n"
    "              Ani: {Animator: {states: {Rest: {}}}, children: {Box: {}}}\n"
    "              Patch: {Animator: {states: {In: {}}}, children: {Grip: {}}}\n";

// The first case offers one patch but an empty `eyedirt`. The second supplies the area Bag, but
// its `addObj` is Bag/Stuck, a child of the area itself. In the fourth, the spot named in
// `examples` exists but is inactive.
INSTANTIATE_TEST_SUITE_P(
    All, PatchData,
    testing::Values(
        Fault{kPatchBox, "        RoleSpritePath: {eyedirt: []}\n", "each patch needs its area and its hand dot"},
        Fault{kPatchBox,
              "        RoleSpritePath: {eyedirt: [Bag]}\n"
              "        children:\n"
              "          Bag:\n"
              "            Eyebrow: {addObj: Bag/Stuck}\n"
              "            children: {Stuck: {DirtAddScript: {handDot: .}}}\n",
              "the patch of Bag lies under it"},
        Fault{"            tweezers: {ToolId: 4014, ToolAni: Ani, downSprite: Ani, TweeDotHand: Ani}\n"
              "            children: {Ani: {SpriteRenderer: {}, Animator: {states: {Rest: {}}}}}\n",
              "        RoleSpritePath: {}\n", "TweeDotHand is where the left hand waits"},
        Fault{"            AcnePatch: {ToolId: 4013, examples: [Spot], leftHandDot: ., rightHandDot: .}\n"
              "            children:\n"
              "              body: {Animator: {states: {open: {}, close: {}}}}\n"
              "              Star: {AcnePatchItem: {leftHandDot: .}}\n",
              "        RoleSpritePath: {}\n        children: {Spot: {active: false}}\n", "the spot Spot is hidden"},
        Fault{"            RemoveItem: {ToolId: 4021}\n", "        RoleSpritePath: {}\n",
              "the right hand carries the item off"}));

}  // namespace
}  // namespace editor
