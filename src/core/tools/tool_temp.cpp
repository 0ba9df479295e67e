/*
 * Takes a tool from its tray to the trigger point and home again, with the state handlers setting
 * up each stage. Ready lets the tool bob and schedules `DelayClickTool`; the end of
 * `Sequence_Take` sets `isCanDrag`, without which the drag handler leaves the tool where it is.
 * Bringing the tip to the trigger point starts Using, while letting go before that sends the tool
 * back to Ready. `OnReset` is the shared way back to the resting place, scale and camera.
 */
#include "core/tools/tool_temp.h"

#include "core/audio/source_base.h"
#include "core/events/action_tool.h"
#include "core/flow/game_manager.h"
#include "core/flow/hand_model.h"
#include "core/rig/input_unified.h"
#include "engine/graphics/camera.h"
#include "engine/scene/schema.h"

namespace core {
namespace {

constexpr float kReadySeconds = 1;
constexpr float kHomeSeconds = 1;
constexpr Vec3 kTowardsCamera{0, 0, -10};
constexpr float kCarriedDepth = 20;
constexpr float kTriggerReach = 0.3F;
constexpr float kClipEnd = 0.95F;

constexpr float kRestingCameraSize = 8.3F;
constexpr float kCarryingCameraSize = 7;
constexpr float kWorkingCameraSize = 5;

}  // namespace

bool ToolTemp::IsVideoLayout() {
    return GameManager::instance && GameManager::instance->isVideo;
}

void ToolTemp::Describe(Schema<ToolTemp>& schema) {
    schema.Extends<ToolBase>();
    schema.Optional("trigger_point", &ToolTemp::trigger_point);
}

void ToolTemp::OnCreate() {
    LogStep("OnCreate");
    ToolBase::OnCreate();
    _animator = GetNode().GetInChildren<Animator>();
    handDot = GetNode().Find("body/dot_Hand");
    Jump();
}

void ToolTemp::Jump() {
    constexpr float kHop = 1;
    constexpr float kHopSeconds = 0.3F;
    constexpr float kRestSeconds = 2;
    Node& node = GetNode();
    // One round takes 2.6 seconds: 0.3 up, 0.3 down and 2 at rest. The two hops cancel out, so the
    // tool ends each round at the height where it began.
    jump_ = LoopTween(*this,
                      RiseBy(node, kHop, kHopSeconds).Then(RiseBy(node, -kHop, kHopSeconds)).Then(Delay(kRestSeconds)));
    Pause(true);
}

void ToolTemp::Pause(bool pause) {
    pause ? jump_.Pause() : jump_.Resume();
}

void ToolTemp::OnReset() {
    // A pick-up cut short here must not reach its last step, which would allow dragging and move
    // the camera for a tool already back in its place.
    doTake_.Kill();
    LogStep("OnReset");
    if (_animator && _animator->HasState("idle")) _animator->Play("idle");
    GetNode().SetLocalPosition(defaultPos);
    StartTween(*this, ScaleTo(GetNode(), defaultSca, kHomeSeconds));
    ResetCamera();
}

void ToolTemp::StateOnDisable() {
    OnReset();
    SetActiveIfSet(AdhesiveMark, false);
    SetColliderEnabled(false);
    if (IsVideoLayout()) SetLayer(SortingLayer::ground);
    LogStep("StateOnDisable");
}

void ToolTemp::StateOnReady() {
    OnReset();
    ActionTool::UIAction().UI_SetToolName(ToolId);
    SetColliderEnabled(true);
    if (IsVideoLayout()) SetLayer(SortingLayer::Tool);
    // Has to follow `OnReset`, which puts the tool at `defaultPos` itself and would undo the
    // offset.
    GetNode().SetLocalPosition(defaultPos + kTowardsCamera);
    LogStep("StateOnReady");
    Pause(false);
    CallLater("DelayClickTool", kReadySeconds);
}

void ToolTemp::StateOnMoving() {
    SetActiveIfSet(AdhesiveMark, true);
    Pause(true);
    LogStep("StateOnMoving");
}

void ToolTemp::StateOnUsing() {
    RequestCloseUp(kWorkingCameraSize, Position());
    LogStep("StateOnUsing");
}

void ToolTemp::StateOnUsed() {
    AllowDrag(false);
    SetLayer(SortingLayer::Tool);
    // The reset waits for the glide, because it sets the position at once and would make the tool
    // jump home. Run afterwards, it finds the tool in place and has the scale and the camera left
    // to restore.
    StartTween(*this, MoveLocalTo(GetNode(), defaultPos, kHomeSeconds).Then([this] { OnReset(); }));
    LogStep("StateOnUsed");
    SetColliderEnabled(false);
    HideProgress();
    ActionTool::UIAction().UI_SetToolName(0);
    DestroyHint();
}

void ToolTemp::Sequence_Take(Node& tag, bool right, const Callback<>& back) {
    const auto tilt = [&](float degrees, float seconds) {
        return TurnTo(tag, {right ? degrees : -degrees, 0, 0}, seconds);
    };
    const auto click = [] { PlaySound(&SourceBase::StickOn); };
    // Holds a copy of `back`, since this runs about 1.15 seconds later, when the caller's object
    // may be gone. `tilt` can capture by reference because it is used only while the chain is
    // being built.
    const auto taken = [this, back] {
        isCanDrag = true;
        back();
        FindTagCamera();
    };
    doTake_.Kill();
    doTake_ = StartTween(*this, Delay(0.1F)
                                    .Then(tilt(25, 0.5F))
                                    .Then(tilt(17, 0.1F))
                                    .Then(click)
                                    .Then(Delay(0.15F))
                                    .Then(tilt(25, 0.1F))
                                    .Then(tilt(0, 0.2F))
                                    .Then(taken));
}

void ToolTemp::PlayingHandAnimaotr(const std::string& key, const Callback<>& back) {
    if (!_animator || !_animator->HasState(key)) return;
    _animator->Play(key);
    if (back) Start(AnimatorBack(back));
}

Routine ToolTemp::AnimatorBack(Callback<> back) {
    co_await WaitForState(_animator, kClipEnd);
    back();
}

Vec3 ToolTemp::FingerPosition() {
    return InputUnified::WorldPosition(*Camera::Main(), kCarriedDepth);
}

bool ToolTemp::FollowFinger() {
    if (!isCanDrag || (State() != ToolState::Moving && State() != ToolState::Using) || IsDragBlocked()) return false;
    GetNode().SetPosition(FingerPosition());
    return true;
}

void ToolTemp::OnDrag() {
    if (FollowFinger() && State() == ToolState::Moving && Distance(*trigger_point, *triggerTrans) < kTriggerReach) {
        // `FollowFinger` has already moved the tool, so the tip was measured where it now stands.
        // The pause is set before the Using handler runs, so a handler may lift it again; until
        // then `IsDragBlocked` keeps the tool from following.
        isPauseMove = true;
        SetState(ToolState::Using);
    }
}

void ToolTemp::OnRelease() {
    if (State() != ToolState::Moving || isEnable || isToolEnable) return;
    // Ready resets the tool and schedules `DelayClickTool` anew. A release while Using has
    // returned above, so a working tool stays where it is.
    SetState(ToolState::Ready);
    isCanDrag = false;
}

void ToolTemp::FindTagCamera() {
    RequestCloseUp(kCarryingCameraSize, {});
}

void ToolTemp::ResetCamera() {
    RequestCloseUp(kRestingCameraSize, {});
}

void ToolTemp::LogStep(std::string_view step) const {
    LogInfo((GetNode().Name() + " (" + Type().name + ") : ").append(step));
}

}  // namespace core
