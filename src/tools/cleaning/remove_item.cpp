/*
 * Lets the player hold a finger on a stuck item until the hands have reached it, then plays its
 * removal. OnPress moves a Ready item to Moving, OnDrag adds up the held time and places the hands
 * by it, and a full second leads to Using. There a chain of tweens shakes the item loose, carries
 * it off and sets Used, which starts the next tool and hides the item. AcnePatchItem replaces the
 * approach and the removal tween but keeps the press, the timing and the ending.
 */
#include "tools/cleaning/remove_item.h"

#include "tools/cleaning/acne_patch.h"

#include "core/audio/source_base.h"
#include "core/flow/level_manager.h"
#include "core/rig/draw_dashed_line.h"
#include "core/rig/touch_operating_system.h"
#include "engine/scene/schema.h"

namespace tools {
namespace {

// OnDrag passes the held seconds to Approach as a share of the way without dividing, which is
// right only while this is 1.
constexpr float kHoldSeconds = 1;
constexpr Vec3 kReachingTilt{0, -34, -20};
constexpr Vec3 kTug{3};
constexpr Vec3 kTremble{1};

const BothHands& Hands() {
    return *LevelManager::instance->_bothHands();
}

void PlaceHand(Hand hand, const char* state, const Node& from, const Node& to, float share) {
    Node& node = HandOf(hand).GetNode();
    node.SetActive(true);
    // A hand that is still pinned to its home would not budge.
    HandOf(hand).SetParentConstraint(nullptr);
    PlayHand(hand, state);
    // The position is worked out afresh from both ends on each call: a share of 0.25 puts the hand
    // a quarter of the way along, wherever it was before.
    node.SetPosition(Lerp(from.Position(), to.Position(), share));
}

}  // namespace

void RemoveItem::Describe(Schema<RemoveItem>& schema) {
    schema.Extends<ToolTemp>();
    schema.Optional("prompt", &RemoveItem::prompt);
}

void RemoveItem::Check(ContentCheck& check) const {
    ToolTemp::Check(check);
    check.Require(static_cast<bool>(rightHandDot), "the right hand carries the item off, so it needs rightHandDot");
}

void RemoveItem::OnCreate() {
    ToolBase::OnCreate();  // NOLINT(bugprone-parent-virtual-call): an item neither bobs nor has an animator.
    drawDashedLine_ = GetNode().GetInChildren<DrawDashedLine>();
}

void RemoveItem::StateOnReady() {
    SetColliderEnabled(true);
    // Measured from defaultPos, so entering Ready again does not bring the item any further
    // forward.
    GetNode().SetLocalPosition(defaultPos + kInFront);
    FindTagCamera();
    if (drawDashedLine_) drawDashedLine_->DrawLine();
    ShowPrompt(true);
}

void RemoveItem::OnPress() {
    if (State() != ToolState::Ready || isToolEnable) return;
    // Pressed, an item stuck on the customer is drawn lifted over them, as a thing in hand is: the hand that comes for
    // it held nothing yet, and looked like the thing to move.
    if (!GetNode().GetInParents<AcnePatch>()) SetLayer(SortingLayer::UI);
    SetState(progress_ < kHoldSeconds ? ToolState::Moving : ToolState::Using);
}

void RemoveItem::OnDrag() {
    if (State() == ToolState::Disable || State() == ToolState::Used) return;
    // Time counts in Ready too, even when OnPress has refused the press. Held 0.4 seconds and
    // later 0.6, the item has its full second, and a press that finds the second already complete
    // goes straight to Using.
    progress_ += DeltaTime();
    if (State() != ToolState::Moving) return;
    progress_ < kHoldSeconds ? Approach(progress_) : SetState(ToolState::Using);
}

void RemoveItem::Approach(float share) {
    if (leftHandDot) MoveLeftHand(share);
    if (rightHandDot) MoveRightHand(share);
}

void RemoveItem::MoveLeftHand(float p) const {
    PlaceHand(Hand::Left, "Idle", *Hands().left_start_dot, *leftHandDot, p);
    HandOf(Hand::Left).GetNode().SetLocalRotation(kReachingTilt);
}

void RemoveItem::MoveRightHand(float p) const {
    PlaceHand(Hand::Right, "catchholdof", *Hands().right_start_dot, *rightHandDot, p);
}

void RemoveItem::StateOnUsing() {
    if (drawDashedLine_) drawDashedLine_->OnHide();
    ShowPrompt(false);
    ToolTemp::StateOnUsing();
    HoldWithHand(Hand::Right, rightHandDot, "catchholdof");
    Node& item = GetNode();
    const Motion tug = PunchRotation(item, kTug, 0.5F);
    // Two equal tugs of 3 come first, then the sound of it giving way, then a weaker tremble of 1.
    const Motion loosen =
        tug.Then(tug).Then([] { PlaySound(&SourceBase::LipstickEnable1); }).Then(PunchRotation(item, kTremble, 0.2F));
    // The right hand holds the item and travels with it, so only the left hand needs its own move.
    // Used waits for both.
    const Motion leave =
        MoveTo(item, Hands().right_start_dot->Position(), kLeaveSeconds)
            .With(MoveTo(HandOf(Hand::Left).GetNode(), Hands().left_start_dot->Position(), kLeaveSeconds));
    StartTween(*this, loosen.Then(Delay(0.2F)).Then(leave).Then([this] { SetState(ToolState::Used); }));
}

void RemoveItem::StateOnUsed() {
    ToolTemp::StateOnUsed();
    // Undoes the tilt that MoveLeftHand gives the hand on its way in.
    HandOf(Hand::Left).GetNode().SetLocalRotation({});
    // The hand has to be let go of the item before the tween, or it would not move home.
    HandOf(Hand::Right).SetParentConstraint(nullptr);
    StartTween(*this, MoveTo(HandOf(Hand::Right).GetNode(), Hands().right_start_dot->Position(), kLeaveSeconds));
    LevelManager::instance->_toolList()->StartTool();
    GetNode().SetActive(false);
}

void RemoveAcne::Describe(Schema<RemoveAcne>& schema) {
    schema.Extends<RemoveItem>();
    schema.Optional("removeSprite", &RemoveAcne::removeSprite);
}

void RemoveAcne::StateOnUsed() {
    RemoveItem::StateOnUsed();
    // Only the renderers are switched off here, while the base has already deactivated the item's
    // own node.
    for (const Ref<SpriteRenderer>& sprite : removeSprite) sprite->SetEnabled(false);
}

void AcnePatchItem::Describe(Schema<AcnePatchItem>& schema) {
    schema.Extends<RemoveItem>();
    schema.Optional("ToolId", &AcnePatchItem::ToolId);
}

void AcnePatchItem::Check(ContentCheck& check) const {
    if (!GetNode().GetInParents<AcnePatch>()) return RemoveItem::Check(check);
    // A patch in a box is fetched by the box's fingertip, not pressed like a removable item: only the template's
    // checks apply.
    ToolTemp::Check(check);  // NOLINT(bugprone-parent-virtual-call)
    check.Require(static_cast<bool>(leftHandDot), "a patch in a box needs leftHandDot, where the fingertip takes it");
}

void AcnePatchItem::OnCreate() {
    child_ = GetNode().Find("leftTake");
    // Without a "leftTake" child the patch itself serves as the holding point, so child() has a
    // node to give once the patch is created.
    if (!child_) child_ = GetNode();
    Jump();
}

void AcnePatchItem::SetTouchOperating(bool workable) {
    if (!touchOperating) touchOperating = GetNode().Get<TouchOperatingSystem>();
    AllowDrag(workable);
}

void AcnePatchItem::StateOnReady() {
    FindTagCamera();
    SetColliderEnabled(true);
    // Added to the patch's current world position, unlike the base, which starts from defaultPos.
    GetNode().SetPosition(GetNode().Position() + kInFront);
    Pause(false);
    ShowPrompt(true);
}

void AcnePatchItem::Approach(float /*share*/) {
    // The hand takes hold at once instead of travelling, so the share is not needed. The player
    // must still hold for the full second before Using begins.
    HoldWithHand(Hand::Right, rightHandDot, "catchholdof");
}

void AcnePatchItem::StateOnUsing() {
    Pause(true);
    ShowPrompt(false);
    // The patch leaves towards the left hand's start, where the base items go to the right one.
    // The inherited StateOnUsed then sends the right hand home.
    const Motion leave = MoveTo(GetNode(), Hands().left_start_dot->Position(), kLeaveSeconds);
    StartTween(*this, PunchRotation(GetNode(), kTremble, 1).Then(leave).Then([this] { SetState(ToolState::Used); }));
}

}  // namespace tools
