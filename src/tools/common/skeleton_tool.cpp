/*
 * Carries the shared life of a hand-held tool: a press turns Ready into Moving, dragging moves the
 * tool and lets a subclass test its trigger, and a release returns it to Ready. PickUp starts the
 * hand's grasp and then the wiggle, a step that WhileMoving drops if the tool was reset or left
 * Moving in between. The tool's pictures share one layer in the tray and get their own back when
 * Moving begins. The other helpers turn the tool, send the hand home, and serve camera presets and
 * dashed frames.
 */
#include "tools/common/skeleton_tool.h"

#include "core/events/action_tool.h"
#include "core/rig/camera_control.h"
#include "core/rig/draw_dashed_line.h"
#include "engine/scene/schema.h"

namespace tools {
namespace {

using namespace core;

constexpr float kHandHomeSeconds = 1;

Ref<Node> HomeOf(Hand hand) {
    const Ref<BothHands> hands = LevelManager::instance->_bothHands();
    return hand == Hand::Right ? hands->right_start_dot : hands->left_start_dot;
}

}  // namespace

void SkeletonTool::Describe(Schema<SkeletonTool>& schema) {
    schema.Extends<ToolTemp>();
}

void SkeletonTool::Check(ContentCheck& check) const {
    ToolTemp::Check(check);
    check.Require(static_cast<bool>(Tip()), "the tool needs a trigger_point");
    check.Require(static_cast<bool>(FindSkeleton()), "the tool needs a CharacterSkeleton in its scene");
}

Ref<CharacterSkeleton> SkeletonTool::FindSkeleton() const {
    // Climbs to the root first, so the skeleton may sit in any branch of the scene, not just near
    // the tool.
    Ref<Node> top = GetNode();
    while (top->Parent()) top = top->Parent();
    return top->GetInChildren<CharacterSkeleton>();
}

void SkeletonTool::RequireStates(ContentCheck& check, std::initializer_list<std::string_view> states) const {
    const Ref<Animator> animator = GetNode().GetInChildren<Animator>();
    if (check.Require(static_cast<bool>(animator), "the tool needs an Animator"))
        animator->RequireStates(check, states);
}

void SkeletonTool::StateOnDisable() {
    ToolTemp::StateOnDisable();
    PutInTray();
}

void SkeletonTool::StateOnReady() {
    ToolTemp::StateOnReady();
    PutInTray();
}

void SkeletonTool::StateOnMoving() {
    LiftFromTray();
    ToolTemp::StateOnMoving();
}

void SkeletonTool::PutInTray() {
    // A filled list means that the tool already lies in the tray. Recording again would save the
    // Tool layer as the pictures' own, and LiftFromTray could no longer bring the real ones back.
    if (!lifted_.empty()) return;
    for (const Ref<SpriteRenderer>& picture : GetNode().GetAllInChildren<SpriteRenderer>()) {
        lifted_.emplace_back(picture, picture->layer);
        picture->layer = SortingLayer::Tool;
    }
}

void SkeletonTool::LiftFromTray() {
    // Emptying the list lets the next PutInTray record afresh, and makes a second lift in a row do
    // nothing.
    for (const auto& [picture, layer] : std::exchange(lifted_, {})) picture->layer = layer;
}

void SkeletonTool::OnPress() {
    if (State() == ToolState::Ready && !isEnable && !isToolEnable) SetState(ToolState::Moving);
}

void SkeletonTool::OnDrag() {
    // The tool moves first, so TestTrigger sees the tip where this frame's drag has put it.
    if (FollowFinger() && State() == ToolState::Moving) TestTrigger();
}

void SkeletonTool::OnRelease() {
    // Once StartWork has made the state Using, a release changes nothing here and the work goes
    // on.
    if (State() == ToolState::Moving && !isEnable && !isToolEnable) SetState(ToolState::Ready);
}

void SkeletonTool::DelayClickTool() {
    // A press may have come first, and the tool may be at work by now.
    if (State() == ToolState::Ready) ToolTemp::DelayClickTool();
}

void SkeletonTool::OnReset() {
    // Outdates the steps that WhileMoving has already handed out: one made at count 2 finds 3 and
    // does nothing.
    ++resets_;
    taking_ = false;
    turn_.Kill();
    ToolTemp::OnReset();
}

Callback<> SkeletonTool::WhileMoving(const Callback<>& step) {
    // The count is copied when the callback is made. The state alone would not do: after a reset
    // and a new press the tool is Moving again, and a step left from the first pick-up would run
    // in the second.
    return {this, [this, step, resets = resets_] {
                if (resets == resets_ && State() == ToolState::Moving) step();
            }};
}

void SkeletonTool::PickUp(Hand hand, Ref<Node> dot, bool right, const Callback<>& back) {
    const Callback<> taken{this, [this, back] {
                               taking_ = false;
                               RequestLayoutPreset(kGameView);
                               back();
                           }};
    isCanDrag = true;
    taking_ = true;
    // Kept in the parent's space, before the finger has carried the tool off, for
    // PutBackWhileTaking.
    takenFrom_ = GetNode().LocalPosition();
    SendHand(hand, dot);
    PlayHand(hand, "catchholdof",
             WhileMoving({this, [this, right, taken] { Sequence_Take(GetNode(), right, taken); }}));
}

void SkeletonTool::PutBackWhileTaking() {
    GetNode().SetLocalPosition(takenFrom_);
}

void SkeletonTool::Turn(Vec3 degrees, const Callback<>& back) {
    // Two turns running at once would both write the rotation.
    turn_.Kill();
    turn_ = StartTween(*this, TurnTo(GetNode(), degrees, kTurnSeconds).Then([back] { back(); }));
}

void SkeletonTool::StartWork() {
    isPauseMove = true;
    SetState(ToolState::Using);
}

void SkeletonTool::Grasp(Hand hand, Ref<Node> dot) {
    HoldWithHand(hand, dot, "catchholdof");
}

Motion SkeletonTool::ReachFor(Hand hand, Ref<Node> target, float seconds) {
    // The outer function runs when the motion starts and fixes both ends then; the inner one runs
    // per frame. At a share of 0.25 the hand is a quarter of the way, and a target that moves
    // later is not followed.
    return {seconds, [hand, target]() -> Motion::Apply {
                HandOf(hand).SetParentConstraint(nullptr);
                PlayHand(hand, "Idle");
                const Ref<Node> node = HandOf(hand).GetNode();
                return [node, from = node->Position(), to = target->Position()](float share) {
                    node->SetPosition(Lerp(from, to, share));
                };
            }};
}

void SkeletonTool::GlideHome(Hand hand, const Callback<>& back) {
    StartTween(*this, ReachFor(hand, HomeOf(hand), kHandHomeSeconds).Then([back] { back(); }));
}

void SkeletonTool::SnapHome(Hand hand) {
    // Releasing it first also redirects a hand that is still on its way to the tool.
    ReleaseHand(hand);
    HandOf(hand).GetNode().SetPosition(HomeOf(hand)->Position());
}

void SkeletonTool::RequestLayoutPreset(int preset) {
    if (IsVideoLayout()) ActionTool::CameraAction().Camera_SetCameraData(preset);
}

void SkeletonTool::DrawFrame(const Node& part) {
    if (const auto frame = part.GetInChildren<DrawDashedLine>()) frame->DrawLine();
}

void SkeletonTool::HideFrame(const Node& part) {
    if (const auto frame = part.GetInChildren<DrawDashedLine>()) frame->OnHide();
}

}  // namespace tools
