#include "core/tools/headwear.h"

#include "core/audio/source_base.h"
#include "core/audio/vibration_controller.h"
#include "core/events/action_tool.h"
#include "core/flow/level_manager.h"
#include "core/rig/camera_control.h"
#include "core/rig/draw_dashed_line.h"
#include "core/tools/tool_base.h"
#include "engine/animation/animator.h"
#include "engine/geometry/collider.h"
#include "engine/scene/schema.h"

namespace core {
namespace {

constexpr float kCloseUpSize = 8;
constexpr float kGrippedDepth = -3;
constexpr float kDraggedDepth = -2.91F;
constexpr Vec2 kDragOffset{0, 1};
constexpr Vec2 kFlyOffset{0, 2};
constexpr float kFlyRate = 20;
constexpr float kFlyArrival = 0.3F;
// A jewel that touches the tiara goes in: over it, the jewel is hard to tell from the slot around it.
constexpr float kControlSnap = 1;
constexpr float kPutBackSnap = 1;
constexpr const char* kFitClip = "Fit";
constexpr const char* kPutOnClip = "Drag";

}  // namespace

void Headwear::Describe(Schema<Headwear>& schema) {
    schema.Optional("isFish", &Headwear::isFish);
    schema.Optional("tarPos", &Headwear::tarPos);
    schema.Optional("tarEul", &Headwear::tarEul);
    schema.Optional("tarLayer", &Headwear::tarLayer);
    schema.Optional("distance", &Headwear::distance);
    schema.Optional("Control", &Headwear::Control);
    schema.Optional("ControlTrans", &Headwear::ControlTrans);
    schema.Optional("controlTarPos", &Headwear::controlTarPos);
    schema.Optional("controlTarget", &Headwear::controlTarget);
    schema.Optional("isLast", &Headwear::isLast);
    schema.Optional("isClothing", &Headwear::isClothing);
    schema.Optional("isHaveHand", &Headwear::isHaveHand);
    schema.Optional("rightHandDot", &Headwear::rightHandDot);
    schema.Optional("drawDashedLine", &Headwear::drawDashedLine);
    schema.Optional("returnWay", &Headwear::returnWay);
    schema.Optional("ToolName", &Headwear::ToolName);
    schema.Method("EndEnableTool", &Headwear::EndEnableTool);
    schema.Method("DelayRemove", &Headwear::DelayRemove);
    schema.Method("DelayOnMoving", &Headwear::DelayOnMoving);
    schema.Method("PlayEnableSound1", &Headwear::PlayEnableSound1);
    schema.Method("PlayEnableSound2", &Headwear::PlayEnableSound2);
}

void Headwear::Check(ContentCheck& check) const {
    check.Require(GetNode().Get<Animator>() && GetNode().Get<BoxCollider>(),
                  "headwear needs an animator and a box collider");
    check.Require(!Control || ControlTrans, "Control needs a ControlTrans");
}

void Headwear::OnFirstFrame() {
    defaultPos_ = GetNode().Position();
    ani_ = GetNode().Get<Animator>();
    GetNode().Get<BoxCollider>()->SetEnabled(false);
}

void Headwear::OnFrame() {
    // Until a finger takes it, the loose part is wherever it rolled to. Kept in the hat's own space, which grows to its
    // full size while the hat is handled and shrinks back on the table.
    if (headWearState_ == HeadWearState::puton && Control && !carriesPart_) partAside_ = ControlTrans->LocalPosition();
    // One drag at a time: shown the whole way from the loose part to the head, a player carrying the part took its
    // first stop for where it went, and put it back where it had lain.
    if (!returnWay || !returnWay->Has(kFitClip) || !returnWay->GetNode().IsActiveInScene()) return;
    returnWay->Play(Control ? kFitClip : kPutOnClip);
}

void Headwear::SetState(HeadWearState state) {
    if (std::exchange(headWearState_, state) == state) return;
    switch (state) {
        case HeadWearState::none:
            return Reset();
        case HeadWearState::remove:
            Offer();
            return RequestCloseUp(kCloseUpSize, GetNode().Position());
        case HeadWearState::isRemove:
            return OnTakenOff();
        case HeadWearState::puton:
            // Taken up again, it is drawn over the tray and her as it was carried off.
            SetSpriteLayer(GetNode(), SortingLayer::UI);
            return Offer();
        case HeadWearState::isPuton:
            return OnPutBack();
    }
}

void Headwear::Reset() {
    partAside_.reset();
    SetSpriteLayer(GetNode(), SortingLayer::Default);
    GetNode().SetPosition({defaultPos_, 0});
    ani_->ResetTrigger("Enable");
    SetJump(true);
    GetNode().Get<BoxCollider>()->SetEnabled(false);
}

void Headwear::Offer() {
    // While it is handled the title names it, and not the tool before or the step that waits for it.
    if (!ToolName.empty()) ActionTool::UIAction().UI_SetToolNameStr(ToolName);
    RequestVideoPreset(kGameView);
    SetJump(true);
    GetNode().Get<BoxCollider>()->SetEnabled(true);
}

void Headwear::OnTakenOff() {
    ClearTitle();
    // Left on, the collider of an item that was set aside would take the presses meant for the tools.
    GetNode().Get<BoxCollider>()->SetEnabled(false);
    // Set down beside the tray, it lies under the hands and the tool in hand, as the tray's tools do, and no longer
    // looks like the thing that the hand is carrying.
    SetSpriteLayer(GetNode(), SortingLayer::Tool);
    RequestDefaultView();
    isClothing ? Customer().EndClothing() : Customer().StartTool();
    PlaySound(&SourceBase::StickOn);
    ReleaseGrip();
}

void Headwear::OnPutBack() {
    ClearTitle();
    GetNode().Get<BoxCollider>()->SetEnabled(false);
    SetJump(false);
    Customer().EndHeadWear();
    ReleaseGrip();
}

void Headwear::OnPress() {
    if (headWearState_ == HeadWearState::puton && Control) {
        ControlTrans->SetActive(true);
        carriesPart_ = true;
        SetJump(false);
        SetActiveIfSet(controlTarget, true);
    }
    if (headWearState_ != HeadWearState::remove || isToolEnable_ || isFlying_) return;
    isToolEnable_ = true;
    SetJump(false);
    ani_->SetTrigger("Enable");
    if (!isHaveHand) return;
    if (rightHandDot) HoldWithHand(Hand::Right, rightHandDot, "work");
    GetNode().SetPosition({Vec2(GetNode().Position()), kGrippedDepth});
}

void Headwear::EndEnableTool() {
    isToolEnable_ = false;
    SetSpriteLayer(GetNode(), SortingLayer::UI);
    VibrationController::instance->Impact();
    Start(FlyToFinger());
}

Routine Headwear::FlyToFinger() {
    isFlying_ = true;
    Node& node = GetNode();
    while (Distance(node.Position(), FingerOnScreen() + kFlyOffset) > kFlyArrival) {
        node.SetPosition({Lerp(Vec2(node.Position()), FingerOnScreen() + kFlyOffset, DeltaTime() * kFlyRate), 0});
        co_await FixedStep();
    }
    TakeOff();
    isFlying_ = false;
}

void Headwear::OnDrag() {
    const bool puttingBack = headWearState_ == HeadWearState::puton;
    if ((!puttingBack && headWearState_ != HeadWearState::remove) || isFlying_ || isToolEnable_) return;
    const Vec3 point{FingerOnScreen() + kDragOffset, kDraggedDepth};
    if (Control) return DragControl(point);

    GetNode().SetPosition(point);
    if (puttingBack && Distance(point, tarPos) < kPutBackSnap) PutBack();
    if (!puttingBack && Distance(point, defaultPos_) > distance) TakeOff();
}

void Headwear::OnRelease() {
    // A part let go before it is in goes back to where it lay, and the hint shows the way from there again: the player
    // was otherwise left with the part anywhere on the screen and nothing to say what to do with it.
    SetActiveIfSet(controlTarget, false);
    if (!std::exchange(carriesPart_, false) || !Control || !partAside_) return;
    ControlTrans->SetLocalPosition(*partAside_);
    SetJump(true);
}

void Headwear::DragControl(Vec3 point) {
    ControlTrans->SetPosition(point);
    if (Distance(ControlTrans->LocalPosition(), controlTarPos) >= kControlSnap) return;
    ControlTrans->SetLocalPosition({controlTarPos, 0});
    SetActiveIfSet(controlTarget, false);
    Control = false;
    SetJump(true);
    PlaySound(&SourceBase::StickOn);
}

void Headwear::TakeOff() {
    SetState(HeadWearState::isRemove);
    if (isClothing) GetNode().SetActive(false);
}

void Headwear::PutBack() {
    GetNode().SetPosition({tarPos, 0});
    GetNode().SetLocalRotation(tarEul);
    PlaySound(&SourceBase::StickOn);
    if (tarLayer > 0) {
        for (const auto& renderer : GetNode().GetAllInChildren<SpriteRenderer>()) renderer->order = tarLayer;
    }
    SetSpriteLayer(GetNode(), SortingLayer::Default);
    SetState(HeadWearState::isPuton);
}

void Headwear::ClearTitle() const {
    if (!ToolName.empty()) ActionTool::UIAction().UI_SetToolName(0);
}

void Headwear::SetJump(bool jump) const {
    ani_->SetBool("Jump", jump);
}

void Headwear::ReleaseGrip() const {
    if (isHaveHand && rightHandDot) ReleaseHand(Hand::Right);
}

void Headwear::PlayEnableSound1() const {
    PlaySound(isFish ? &SourceBase::PaperFrictionFish : &SourceBase::LipstickEnable);
}

void Headwear::PlayEnableSound2() const {
    SourceBase::instance->PlayTearPaperSound(SourceBase::kAnyClip);
}

}  // namespace core
