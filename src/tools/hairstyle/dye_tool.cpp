/*
 * Runs the shared course of a dye tool, driven by state changes and animation events: the
 * container is opened, its blobs become ready, and the comb scoops them one at a time. While
 * dyeLiquid holds a blob, further scoops do nothing; a derived tool reacts to each scoop in
 * OnScooped. When no blob is left to scoop, the flags turn from carrying to working on the hair,
 * and PackUp ends the use.
 */
#include "tools/hairstyle/dye_tool.h"

#include "core/events/action_tool.h"
#include "core/flow/level_manager.h"
#include "engine/scene/schema.h"

namespace tools {
namespace {

constexpr int kOrdersAboveComb = 10;
constexpr float kSecondsToLeave = 1;

}  // namespace

void DyeTool::Describe(Schema<DyeTool>& schema) {
    schema.Extends<AnimatedTool>();
    schema.Required("rightHandDot1", &DyeTool::rightHandDot1);
    schema.Required("container", &DyeTool::container);
    schema.Required("comb", &DyeTool::comb);
    schema.Optional("liquidObj", &DyeTool::liquidObj);
    schema.Optional("HairFoam", &DyeTool::HairFoam);
}

void DyeTool::StateOnReady() {
    AnimatedTool::StateOnReady();
    // PackUp returns the container to this position after EnableEnd has hung it on the customer.
    containerDePos_ = container->LocalPosition();
    triggerTrans = GetNode();
}

void DyeTool::StateOnMoving() {
    AnimatedTool::StateOnMoving();
    HideHint();
    if (!isToolEnable) return;
    HoldWithHand(Hand::Left, leftHandDot, "leftwork");
    HoldWithHand(Hand::Right, rightHandDot, "work");
}

void DyeTool::DelayOnMoving(bool Limit) {
    AnimatedTool::DelayOnMoving(Limit);
    isEnable = true;
    ToolAni->SetTrigger("Enable");
}

void DyeTool::ShowLiquid(int id) {
    // A negative id becomes a huge index, so at throws for it just as for one past the end.
    liquidObj.at(static_cast<std::size_t>(id))->GetNode().SetActive(true);
}

void DyeTool::containerEnd() {
    SendHand(Hand::Right, rightHandDot1);
}

void DyeTool::EnableEnd() {
    container->SetParent(Customer().GetNode());
    for (const Ref<HairDyeLiquid>& blob : liquidObj) {
        blob->GetNode().SetActive(true);
        // combGetLiquid takes only blobs in this state.
        blob->state = HairDyeLiquidState::show;
        MoveHint(blob->GetNode().Position());
    }
}

void DyeTool::combGetLiquid() {
    if (dyeLiquid) return;
    LogInfo("获取液体");
    isEnable = false;
    const auto blob =
        std::ranges::find_if(liquidObj, [](auto each) { return each->state == HairDyeLiquidState::show; });
    if (blob == liquidObj.end()) {
        isGetLiquid = false;
        isWork = true;
        return;
    }
    dyeLiquid = *blob;
    dyeLiquid->state = HairDyeLiquidState::get;
    Node& node = dyeLiquid->GetNode();
    node.SetParent(*comb);
    // Adding to each order, instead of setting one value, keeps the blob's sprites stacked as they
    // were among themselves.
    for (const auto& renderer : node.GetAllInChildren<SpriteRenderer>()) renderer->order += kOrdersAboveComb;
    node.SetActive(true);
    OnScooped();
}

void DyeTool::StateOnUsing() {
    AnimatedTool::StateOnUsing();
    isCanDrag = true;
}

Routine DyeTool::PackUp() {
    isCanDrag = false;
    MoveHandToDefault(true);
    SetActiveIfSet(HairFoam, true);
    for (const Ref<HairDyeLiquid>& blob : liquidObj) blob->GetNode().SetActive(false);
    ActionTool::CameraAction().Camera_SetTargetPos({});
    co_await Seconds(kSecondsToLeave);

    container->SetParent(ToolAni->GetNode());
    container->SetLocalPosition(containerDePos_);
    comb->SetActive(false);
    ReleaseHand(Hand::Right);
    ReleaseHand(Hand::Left);
    // The state may have changed during the wait, so only a tool still in use becomes Used.
    if (State() == ToolState::Using) SetState(ToolState::Used);
}

void DyeTool::StateOnUsed() {
    AnimatedTool::StateOnUsed();
    comb->SetActive(false);
}

}  // namespace tools
