/*
 * Moves lenses between an open case and the customer's eyes with a fingertip. MoveLenseToMouse is
 * a routine that waits for a lens in reach and a held pointer, glides the lens onto the tool and
 * sets isGetLense_. From then on OnFrame looks for an eye in reach and calls Place, which clears
 * the flag and starts the routine again for the next lens. The cycle has no end of its own: the
 * done button, shown by Place, calls EndTool.
 */
#include "tools/makeup/lenses.h"

#include "core/audio/source_base.h"
#include "core/audio/vibration_controller.h"
#include "core/events/action_tool.h"
#include "core/flow/level_manager.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "tools/common/palette.h"

namespace tools {
namespace {

/// Where the open case stands, from the customer's root.
constexpr Vec3 kCasePlace{0, -5.5F, -2};
constexpr float kGlideRate = 10;
constexpr float kCloseUpSize = 8;

}  // namespace

void LenseEye::Describe(Schema<LenseEye>& schema) {
    schema.Required("EyeSprite", &LenseEye::EyeSprite);
}

void LenseEye::SetEyeSprite(Node& lenseObj) {
    EyeSprite->sprite = lenseObj.Get<SpriteRenderer>()->sprite;
    ToolLense = lenseObj;
}

void Lenses::Describe(Schema<Lenses>& schema) {
    schema.Extends<CarryingTool>();
    schema.Required("ToolLenses", &Lenses::ToolLenses);
}

void Lenses::Check(ContentCheck& check) const {
    CarryingTool::Check(check);
    check.Require(!ToolLenses.empty(), "the case needs a lens");
    for (const Ref<Node>& eye : GetNode().GetInParents<RoleItem>()->GetNode().GetInChildren<RoleSpritePath>()->Eye) {
        check.Require(static_cast<bool>(eye->Get<LenseEye>()), eye->Name() + " in Eye has no LenseEye");
    }
}

void Lenses::StateOnReady() {
    Box->SetParent(ToolAni->GetNode());
    CarryingTool::StateOnReady();
    showLenses_.clear();
    for (const Ref<Node>& eye : CustomerParts().Eye) showLenses_.push_back(eye->Get<LenseEye>());
    if (EasyMode) triggerTrans = ToolLenses.at(0)->GetNode();
}

void Lenses::StateOnMoving() {
    CarryingTool::StateOnMoving();
    if (isToolEnable) HoldWithHand(Hand::Left, leftHandDot, "leftwork");
}

void Lenses::DelayOnMoving(bool Limit) {
    // Easy mode keeps the case where it stands and changes only its depth to -2; otherwise the
    // case goes to its fixed place under the customer, once the base class has run.
    if (EasyMode) {
        Box->SetPosition({Vec2(Box->Position()), kCasePlace.z});
        Box->SetParent(Customer().GetNode());
    }
    CarryingTool::DelayOnMoving(Limit);
    if (!EasyMode) {
        Box->SetParent(Customer().GetNode());
        Box->SetLocalPose({kCasePlace, {}, Box->LocalScale()});
    }
    HoldWithHand(Hand::Right, rightHandDot, "finger");
}

void Lenses::StateOnUsing() {
    CarryingTool::StateOnUsing();
    LogInfo("使用");
    Start(MoveLenseToMouse());
    if (EasyMode) return;
    PointNewHint(ToolLenses.at(0)->GetNode().Position());
    isCanDrag = true;
}

// The first visible lens in list order, not the nearest. Worn lenses are hidden and so are passed
// over.
Ref<LensesItem> Lenses::LensInReach() const {
    for (const Ref<LensesItem>& lens : ToolLenses) {
        if (lens->GetNode().IsActive() && Distance(lens->GetNode(), ToolAni->GetNode()) <= kReach) return lens;
    }
    return nullptr;
}

Routine Lenses::MoveLenseToMouse() {
    if (isGetLense_) co_return;
    // Only in Using: once the case is packed, its lenses lie within reach of the resting finger.
    co_await Until([this] { return State() == ToolState::Using && (controlLense_ = LensInReach()); });
    co_await Until([] { return Global<Input>().IsPointerHeld(); });
    if (State() != ToolState::Using) co_return;

    // A bare eye only steers the hint, or the tool in easy mode; with none left, a lens can still
    // go onto an eye that wears one.
    const auto bare = std::ranges::find_if(showLenses_, [](auto eye) { return !eye->GetNode().IsActive(); });
    if (bare != showLenses_.end()) {
        const Vec2 eye = (*bare)->GetNode().Position();
        EasyMode ? Start(MoveToTargetPoint(eye)) : MoveHint(eye);
    }
    co_await GlideOntoTool(controlLense_->GetNode(), kGlideRate);
    // If the tool ended during the glide, EndTool found isGetLense_ still false and left the lens
    // alone, so it is put back here.
    if (State() != ToolState::Using) co_return ReturnToCase(*controlLense_);
    VibrationController::instance->Impact();
    isGetLense_ = true;
    ActionTool::CameraAction().Camera_SetTargetOrSize(kCloseUpSize);
}

void Lenses::OnFrame() {
    CarryingTool::OnFrame();
    if (State() != ToolState::Using || (EasyMode && !RunToolAniWhileHeld())) return;
    // Place clears isGetLense_, so one lens can't land on two eyes in the same frame.
    for (const Ref<LenseEye>& eye : showLenses_) {
        if (isGetLense_ && IsWithin(eye->GetNode(), kReach)) Place(*eye);
    }
}

void Lenses::Place(LenseEye& eye) {
    VibrationController::instance->Impact();
    eye.GetNode().SetActive(true);
    // Must come before SetEyeSprite overwrites ToolLense: an eye that wears A and gets B shows A
    // in the case again, hides B and remembers B.
    SetActiveIfSet(eye.ToolLense, true);
    eye.SetEyeSprite(controlLense_->GetNode());
    controlLense_->GetNode().SetActive(false);
    ReturnToCase(*controlLense_);

    const auto last =
        std::find_if(ToolLenses.rbegin(), ToolLenses.rend(), [](auto lens) { return lens->GetNode().IsActive(); });
    if (last != ToolLenses.rend()) {
        MoveHint((*last)->GetNode().Position());
        if (EasyMode) Start(MoveToTargetPoint((*last)->GetNode().Position()));
    }
    PlaySound(&SourceBase::Lense1);
    isGetLense_ = false;
    ActionTool::CameraAction().Camera_SetTargetOrSize(0);
    // Needs isGetLense_ cleared first, or the routine returns at once.
    Start(MoveLenseToMouse());
    ShowDoneButton({this, [this] { EndTool(); }});
}

void Lenses::ReturnToCase(LensesItem& lens) const {
    // The parent comes first because ResetObj writes a position local to the case.
    lens.GetNode().SetParent(*Box);
    lens.ResetObj();
}

void Lenses::EndTool() {
    RequestDefaultView();
    isCanDrag = false;
    Box->SetParent(ToolAni->GetNode());
    Box->SetLocalPosition({});
    if (isGetLense_) ReturnToCase(*controlLense_);
    if (State() == ToolState::Using) SetState(ToolState::Used);
}

}  // namespace tools
