/*
 * Lets the player drag patches from a held box onto the spots in `examples`, one at a time. A
 * click on the ready tool runs a chain of callbacks that takes the box, opens it and puts the
 * first patch in the right hand; dragging works only after that. Each drop goes from Moving to
 * Using: OnDrag picks the spot, Stick fixes the patch there, and FetchNext leads back to Moving.
 * `index_` names the current patch and also counts those already stuck.
 */
#include "tools/cleaning/acne_patch.h"

#include "core/audio/source_base.h"
#include "core/audio/vibration_controller.h"
#include "core/events/action_tool.h"
#include "core/flow/level_manager.h"
#include "engine/scene/schema.h"
#include "tools/common/hand_moves.h"

namespace tools {
namespace {

constexpr float kSpotReach = 0.5F;
constexpr Vec3 kFirstPatchLift{0, 0, -3};
constexpr float kNextPatchDepth = -5;
constexpr Vec3 kBoxLift{0, 1, -5};
constexpr float kLiftSeconds = 0.5F;
constexpr float kFetchSeconds = 0.3F;
constexpr float kLeaveSeconds = 1;
// With the other patches and creams on the face: above the flaws, under the front hair.
constexpr int kOnFaceOrder = 66;

}  // namespace

void AcnePatch::Describe(Schema<AcnePatch>& schema) {
    schema.Extends<ToolTemp>();
    schema.Required("examples", &AcnePatch::examples);
    schema.Required("leftHandDot", &AcnePatch::leftHandDot);
    schema.Required("rightHandDot", &AcnePatch::rightHandDot);
}

void AcnePatch::Check(ContentCheck& check) const {
    check.Require(!examples.empty() && GetNode().GetInChildren<AcnePatchItem>(), "the box needs a spot and a patch");
    // A hidden spot counts as done for OnDrag and the hint, but HasWorkLeft counts the whole list.
    // One hidden from the start would leave the player with a patch and no spot to take it.
    for (const Ref<Node>& spot : examples) check.Require(spot->IsActive(), "the spot " + spot->Name() + " is hidden");
    GetNode().GetInChildren<Animator>()->RequireStates(check, {"open", "close"});
    check.Require(static_cast<bool>(GetNode().GetInParents<RoleItem>()->squeezeAcne), "the customer needs squeezeAcne");
}

void AcnePatch::StateOnReady() {
    ToolTemp::StateOnReady();
    index_ = 0;
}

void AcnePatch::DelayClickTool() {
    // `isToolEnable` turns away further clicks while the box is taken and opened, until OnOpened
    // moves the state on.
    if (State() != ToolState::Ready || isToolEnable) return;
    Pause(true);
    isToolEnable = true;
    if (!HasWorkLeft()) return;
    SetLayer(SortingLayer::UI);
    triggerTrans = Current()->GetNode();
    HoldWithHand(Hand::Left, rightHandDot, "catchholdof");
    Sequence_Take(GetNode(), false, {this, [this] { Open(); }});
}

void AcnePatch::Open() {
    triggerTrans->SetLocalPosition(triggerTrans->LocalPosition() + kFirstPatchLift);
    StartTween(*this, MoveLocalTo(GetNode(), defaultPos + kBoxLift, kLiftSeconds));
    HoldWithHand(Hand::Right, leftHandDot, "catchholdof");
    PlayingHandAnimaotr("open", {this, [this] { OnOpened(); }});
}

void AcnePatch::OnOpened() {
    HoldWithHand(Hand::Right, Current()->child(), "dian1ci");
    isToolEnable = false;
    SetState(ToolState::Moving);
}

void AcnePatch::StateOnMoving() {
    ToolTemp::StateOnMoving();
    // Patches are used in list order, but spots may be filled in any order, so the hint goes to
    // the first one still showing.
    const auto spot = std::ranges::find_if(examples, [](auto each) { return each->IsActive(); });
    if (spot != examples.end()) PointNewHint((*spot)->Position());
}

void AcnePatch::OnDrag() {
    const Ref<AcnePatchItem> patch = Current();
    if (!isCanDrag || !patch || (State() != ToolState::Moving && State() != ToolState::Using)) return;
    if (IsDragBlocked()) return patch->SetTouchOperating(false);
    if (State() != ToolState::Moving) return;

    patch->SetTouchOperating(true);
    HintMakesWayFor(patch->GetNode());
    for (const Ref<Node>& spot : examples) {
        if (!spot->IsActive() || Distance(*spot, patch->GetNode()) >= kSpotReach) continue;
        trigger_point = spot;
        patch->SetTouchOperating(false);
        isPauseMove = true;
        return SetState(ToolState::Using);
    }
}

void AcnePatch::StateOnUsing() {
    FindTagCamera();
    // Stick raises `index_`, so Current() is the dropped patch before the call and the next one
    // after it. With three spots and five patches, the third drop makes `index_` 3, which is not
    // below min(5, 3), and the tool finishes.
    if (Current()) Stick(Current()->GetNode());
    HasWorkLeft() ? FetchNext() : Start(DelayHide());
}

void AcnePatch::Stick(Node& patch) {
    // Its spot is done: a hint that made way for the star must not come back to it when the finger lifts.
    HideHint();
    VibrationController::instance->Impact();
    PlaySound(&SourceBase::Lense1);
    patch.SetPosition(trigger_point->Position());
    trigger_point->SetActive(false);

    HandModel& hand = HandOf(Hand::Right);
    // The pose is read before the constraint goes and written back after, so the hand stays put
    // until its next move.
    const Pose held = hand.GetNode().LocalPose();
    hand.SetParentConstraint(nullptr);
    hand.GetNode().SetLocalPose(held);

    // The patch goes under the spot's parent, since the spot has just been hidden and would hide a
    // child with it.
    patch.SetParent(*trigger_point->Parent());
    // It is part of the face now, and must not show through the hair or the tools that follow.
    for (const Ref<SpriteRenderer>& picture : patch.GetAllInChildren<SpriteRenderer>()) {
        picture->layer = SortingLayer::Default;
        picture->order = kOnFaceOrder;
    }
    const auto spots = static_cast<int>(examples.size());
    ActionTool::UIAction().UI_AddBar(static_cast<float>(++index_), static_cast<float>(spots), spots);
}

void AcnePatch::FetchNext() {
    triggerTrans = Current()->GetNode();
    triggerTrans->SetLocalPosition({Vec2(triggerTrans->LocalPosition()), kNextPatchDepth});
    const auto taken = [this] {
        VibrationController::instance->Impact();
        SetState(ToolState::Moving);
        // OnDrag paused the movement when it found the spot; it resumes only once the hand has the
        // new patch.
        isPauseMove = false;
    };
    const auto take = [this, taken] {
        SendHand(Hand::Right, Current()->LeftHandDot());
        PlayHand(Hand::Right, "click", {this, taken});
    };
    StartTween(*this, MoveTo(HandOf(Hand::Right).GetNode(), triggerTrans->Position(), kFetchSeconds).Then(take));
}

Routine AcnePatch::DelayHide() {
    ReleaseHand(Hand::Right);
    co_await FinishAfter(kLeaveSeconds);
}

void AcnePatch::StateOnUsed() {
    PlayingHandAnimaotr("close");
    // Used without a test, which is why Check requires `squeezeAcne`.
    Node& squeezer = Customer().squeezeAcne->GetNode();
    Customer().ShowEffect(squeezer.Position());
    squeezer.SetActive(false);
    ToolTemp::StateOnUsed();
    SlideHandsHome(*this);
    Customer().StartTool();
}

}  // namespace tools
