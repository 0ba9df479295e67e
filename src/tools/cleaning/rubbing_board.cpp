#include "tools/cleaning/rubbing_board.h"

#include "core/rig/camera_control.h"
#include "engine/scene/schema.h"
#include "tools/cleaning/example_growing_root.h"

namespace tools {
namespace {

using namespace core;

constexpr float kReach = 0.1F;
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
}

void RubbingBoard::StateOnMoving() {
    SkeletonTool::StateOnMoving();
    PickUp(Hand::Right, rightHandDot, false);
}

void RubbingBoard::TestTrigger() {
    if (args.empty()) return SetState(ToolState::Used);
    for (const Ref<Node>& holder : args) {
        if (!IsTipWithin(*holder, kReach)) continue;
        holder->SetParent(*findTrans);
        SetLocalDepth(*holder, 0);
    }
    std::erase_if(args, [this](Ref<Node> holder) { return holder->Parent() == findTrans; });
}

void RubbingBoard::StateOnUsed() {
    SkeletonTool::StateOnUsed();
    GlideHome(Hand::Right);
    StartNextTool();
}

}  // namespace tools
