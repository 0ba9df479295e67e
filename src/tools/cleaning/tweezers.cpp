/*
 * Plucks the hair in two halves divided by isClamp_: until it is set, OnFrame looks for the hair
 * under the tweezers, and afterwards for the waiting palm. GripHair sets the flag, holds the
 * movement and starts the pull. Clamp then hangs the hair on the tweezers, lets them move again
 * and calls the left hand. DelayEndWork passes the hair to that hand and leads to Used.
 */
#include "tools/cleaning/tweezers.h"

#include "core/audio/vibration_controller.h"
#include "core/events/action_tool.h"
#include "core/flow/level_manager.h"
#include "core/rig/draw_dashed_line.h"
#include "engine/scene/schema.h"

namespace tools {
namespace {

constexpr float kGripReach = 0.5F;
/// The open palm is about three units across: a hair brought anywhere onto it is taken, not only one brought to
/// its middle, which a fingertip over the tweezers hides.
constexpr float kHandOverReach = 1.8F;
constexpr int kGrippedHairOrder = 20;
constexpr float kPluckingViewSize = 8;
constexpr float kHandingViewSize = 11;
constexpr float kSecondsToHint = 1;
constexpr float kBeatSeconds = 0.5F;

}  // namespace

void tweezers::Describe(Schema<tweezers>& schema) {
    schema.Extends<AnimatedTool>();
    schema.Required("downSprite", &tweezers::downSprite);
    schema.Required("TweeDotHand", &tweezers::TweeDotHand);
    schema.Method("SetHand", &tweezers::SetHand);
}

void tweezers::Check(ContentCheck& check) const {
    AnimatedTool::Check(check);
    ToolAni->RequireEvents(check, {"TweezersClamp"});
    check.Require(!TweeDotHand->IsUnder(GetNode()), "TweeDotHand is where the left hand waits, beside the face");
    // StateOnReady takes entries 0 and 1 with at(), and GripHair reads the animator and the first
    // child of entry 1 without testing them, so their presence has to be established here.
    const Refs<Node>& vibrissa = GetNode().GetInParents<RoleItem>()->spritePath->vibrissa;
    check.Require(vibrissa.size() >= 2 && vibrissa[1]->Get<Animator>() && !vibrissa[1]->Children().empty(),
                  "vibrissa holds the nose, then the hair with an animator and its sprite as first child");
}

void tweezers::StateOnReady() {
    AnimatedTool::StateOnReady();
    nose_ = CustomerParts().vibrissa.at(0);
    hair_ = CustomerParts().vibrissa.at(1);
    triggerTrans = GetNode();
    handShow_ = false;
    RestartToolAni();
    if (const auto frame = nose_->Get<DrawDashedLine>()) frame->OnHide();
}

void tweezers::StateOnMoving() {
    AnimatedTool::StateOnMoving();
    ToolAni->SetTrigger("Move");
    if (const auto frame = nose_->Get<DrawDashedLine>()) frame->DrawLine();
    PointNewHint(hair_->Position());
}

void tweezers::StateOnUsing() {
    AnimatedTool::StateOnUsing();
    isCanDrag = true;
}

void tweezers::OnFrame() {
    ReadyOnDebugKey();
    if (!isCanDrag || State() != ToolState::Using) return;
    // The shown drag sets out from wherever the tweezers are now.
    if (isClamp_ && handShow_ && tipHand) tipHand->SetOrigin(Vec2(GetNode().Position()));
    if (!isClamp_ && IsWithin(*hair_, kGripReach)) {
        GripHair();
    } else if (isClamp_ && IsWithin(*TweeDotHand, kHandOverReach)) {
        Start(DelayEndWork());
    }
}

void tweezers::GripHair() {
    VibrationController::instance->Impact();
    // The tweezers jump onto the hair in x and y but keep their own depth.
    GetNode().SetPosition({Vec2(hair_->Position()), GetNode().Position().z});
    isPauseMove = isClamp_ = true;
    SpriteRenderer& picture = *hair_->Children().front()->Get<SpriteRenderer>();
    picture.layer = SortingLayer::UI;
    picture.order = kGrippedHairOrder;
    ToolAni->SetTrigger("Clamp");
    hair_->Get<Animator>()->SetBool("Work2", true);
    if (const auto frame = nose_->Get<DrawDashedLine>()) frame->OnHide();
    RequestCloseUp(kPluckingViewSize, hair_->Position());
}

void tweezers::Clamp() {
    VibrationController::instance->Impact();
    hair_->SetParent(GetNode());
    hair_->Get<Animator>()->SetBool("Work2", false);
    // Only the depth changes here: x and y are read back from the hair itself after it has joined
    // the tweezers.
    hair_->SetPosition({Vec2(hair_->Position()), kCarryDepth});
    isPauseMove = false;
    DelayOnMoving(false);
    HoldWithHand(Hand::Left, TweeDotHand, "Tile");
    RequestCloseUp(kHandingViewSize, TweeDotHand->Position());
    CallLater("SetHand", kSecondsToHint);
}

void tweezers::SetHand() {
    if (!tipHand) return;
    handShow_ = true;
    // The hint shows the drag, over and over: from the tweezers that hold the hair across to the open palm.
    const Vec2 from(GetNode().Position());
    MoveHint(TweeDotHand->Position());
    tipHand->GetNode().SetPosition({from, kCarryDepth});
    tipHand->SetToolTip(from, TweeDotHand->Position(), true);
}

Routine tweezers::DelayEndWork() {
    // With isCanDrag cleared, OnFrame returns early, so a palm still in reach can't start this
    // routine a second time on the next frame.
    isClamp_ = isCanDrag = handShow_ = false;
    hair_->SetPosition({Vec2(TweeDotHand->Position()), kCarryDepth});
    // From here on the hair belongs to the hand, so it leaves the face together with it.
    hair_->SetParent(HandOf(Hand::Left).GetNode());
    ToolAni->SetTrigger("Loosen");
    RequestDefaultView();
    co_await Seconds(kBeatSeconds);

    ReleaseHand(Hand::Left);
    // The tweezers go home while the hand is still leaving with the hair.
    AnimatedTool::StateOnUsed();
    co_await Seconds(kBeatSeconds);
    hair_->SetActive(false);
    // Two half-second pauses have passed since the hand-over. Used is set only if the tool is
    // still Using, so a state that changed meanwhile isn't overwritten.
    if (State() == ToolState::Using) SetState(ToolState::Used);
}

// The base version isn't called here because DelayEndWork has already run it, a beat before the
// state changes.
void tweezers::StateOnUsed() {
    downSprite->layer = SortingLayer::Tool;
    Customer().StartTool();
}

}  // namespace tools
