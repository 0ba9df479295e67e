#include "tools/common/spot_tool.h"

#include "engine/scene/schema.h"

namespace tools {

using core::ToolState;

void SpotTool::Describe(Schema<SpotTool>& schema) {
    schema.Extends<SkeletonTool>();
}

void SpotTool::Check(ContentCheck& check) const {
    SkeletonTool::Check(check);
    RequireStates(check, {"rightC", "Idle"});
}

void SpotTool::OnRelease() {
    // Lifted during the hand's grasp, the wiggle or the uncapping, the tool went home and the whole pick-up began
    // anew at the next touch, as often as the finger came up early. It follows the finger from the start, and is put
    // back where it was taken from while the pick-up goes on.
    const bool pickingUp = State() == ToolState::Moving && !triggerTrans && Taking();
    if (pickingUp) {
        PutBackWhileTaking();
    } else {
        SkeletonTool::OnRelease();
    }
}

void SpotTool::TestTrigger() {
    const auto spot = std::ranges::find_if(triggers, [this](Ref<Node> each) { return IsTipWithin(*each, kReach); });
    if (spot == triggers.end()) return;
    triggerTrans = *spot;
    triggers.erase(spot);
    StartWork();
}

void SpotTool::PointAtSpots() {
    if (triggers.empty()) return;
    for (const Ref<Node>& spot : triggers) DrawFrame(*FramedPart(spot));
    HintAtOnce(triggers.front()->Position());
}

void SpotTool::KeepPointing() {
    if (!Hint() || triggers.empty()) return;
    PointAtSpots();
}

void SpotTool::StopPointing(const Refs<Node>& spots) {
    for (const Ref<Node>& spot : spots) HideFrame(*FramedPart(spot));
    HideHint();
}

bool SpotTool::LeaveSpot() {
    if (!triggerTrans) return false;
    triggerTrans = nullptr;
    isPauseMove = false;
    FindTagCamera();
    return true;
}

Routine SpotTool::WaitTime() {
    constexpr float kSettleSeconds = 0.3F;
    co_await Seconds(kSettleSeconds);
    PlayingHandAnimaotr("rightC");
    PlayDabSound();
    co_await Seconds(kDabSeconds);
    co_await LeaveMark();
    PlayingHandAnimaotr("Idle");
    SetState(triggers.empty() ? ToolState::Used : ToolState::Moving);
}

}  // namespace tools
