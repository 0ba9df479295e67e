/*
 * Supplies the state changes that box-to-face tools have in common, and the glide that brings an
 * item onto the tool.
 */
#include "tools/common/carrying_tool.h"

#include "core/flow/level_manager.h"
#include "engine/scene/schema.h"

namespace tools {

void CarryingTool::Describe(Schema<CarryingTool>& schema) {
    schema.Extends<AnimatedTool>();
    schema.Required("Box", &CarryingTool::Box);
}

void CarryingTool::StateOnReady() {
    AnimatedTool::StateOnReady();
    triggerTrans = GetNode();
    RestartToolAni();
}

void CarryingTool::StateOnMoving() {
    AnimatedTool::StateOnMoving();
    ToolAni->SetTrigger("Move");
}

void CarryingTool::StateOnUsed() {
    AnimatedTool::StateOnUsed();
    ReleaseHand(Hand::Left);
    ReleaseHand(Hand::Right);
    Customer().StartTool();
}

Routine CarryingTool::GlideOntoTool(Ref<Node> item, float rate) {
    constexpr float kArrival = 0.1F;
    item->SetParent(ToolAni->GetNode());
    // Each step covers a share of what is left: at a share of 0.1, distance 1 becomes 0.9, then
    // 0.81. It would never quite arrive, hence the threshold.
    while (Distance(item->LocalPosition(), {}) > kArrival) {
        item->SetLocalPosition({Lerp(Vec2(item->LocalPosition()), {}, rate * DeltaTime()), 0});
        co_await FixedStep();
    }
}

}  // namespace tools
