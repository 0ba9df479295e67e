#include "tools/cleaning/rubbing_board.h"

#include "core/rig/camera_control.h"
#include "engine/scene/schema.h"
#include "tools/cleaning/example_growing_root.h"

namespace tools {
namespace {

using namespace core;

/// The edge takes a plug anywhere inside the dashed frame drawn around it: a reach of a tenth of a unit was a few
/// pixels, and an edge passed over the plug inside its frame left it where it was with nothing to say why.
constexpr float kReach = 0.55F;
constexpr float kStrandDepth = -10;

void SetLocalDepth(Node& node, float z) {
    node.SetLocalPosition({Vec2(node.LocalPosition()), z});
}

}  // namespace

void RubbingBoard::Describe(Schema<RubbingBoard>& schema) {
    schema.Extends<SkeletonTool>();
    schema.Required("findTrans", &RubbingBoard::findTrans);
    schema.Required("parent", &RubbingBoard::parent);
}

void RubbingBoard::Check(ContentCheck& check) const {
    SkeletonTool::Check(check);
    check.Require(static_cast<bool>(rightHandDot), "the board needs a rightHandDot");
    check.Require(!StrandHolders(*parent).empty(), "parent has no strand to scrape off");
}

void RubbingBoard::OnFirstFrame() {
    for (const auto& strand : parent->GetAllInChildren<ExampleGrowingRoot>()) {
        SetLocalDepth(strand->GetNode(), kStrandDepth);
    }
    args = StrandHolders(*parent);
}

void RubbingBoard::StateOnReady() {
    SkeletonTool::StateOnReady();
    RequestLayoutPreset(kStudioView);
    for (const Ref<Node>& holder : args) HideFrame(*holder);
}

void RubbingBoard::StateOnMoving() {
    SkeletonTool::StateOnMoving();
    // Once the board is in hand, each plug still on the face is framed.
    PickUp(Hand::Right, rightHandDot, false, {this, [this] {
                                                  if (State() != ToolState::Moving) return;
                                                  for (const Ref<Node>& holder : args) DrawFrame(*holder);
                                              }});
}

void RubbingBoard::TestTrigger() {
    if (args.empty()) return SetState(ToolState::Used);
    for (const Ref<Node>& holder : args) {
        if (!IsTipWithin(*holder, kReach)) continue;
        HideFrame(*holder);
        // Taken from inside its frame, it sits on the edge that took it, and not beside it.
        holder->SetParent(*findTrans);
        holder->SetLocalPosition(Vec3(0));
    }
    std::erase_if(args, [this](Ref<Node> holder) { return holder->Parent() == findTrans; });
}

void RubbingBoard::StateOnUsed() {
    SkeletonTool::StateOnUsed();
    GlideHome(Hand::Right);
    StartNextTool();
}

}  // namespace tools
