// Steps that many tools take in the same way.
#include "core/events/action_tool.h"
#include "core/flow/level_manager.h"
#include "core/tools/color_disc.h"
#include "core/tools/tool_base.h"
#include "engine/geometry/collider.h"
#include "engine/input/input.h"

namespace core {
namespace {

constexpr float kSecondsAfterChoice = 1;
/// Above the orders of the tools in the tray.
constexpr int kOverTheTray = 100;

}  // namespace

void SetSpriteLayer(Node& top, SortingLayer layer) {
    for (const Ref<SpriteRenderer>& renderer : top.GetAllInChildren<SpriteRenderer>()) renderer->layer = layer;
}

void SetDownOnTable(Node& top, bool down) {
    for (const Ref<SpriteRenderer>& renderer : top.GetAllInChildren<SpriteRenderer>()) {
        renderer->layer = down ? SortingLayer::Tool : SortingLayer::UI;
        // The shift is relative, so the calls have to come in pairs: order 5 becomes 105 when set
        // down and 5 again when taken up, but 205 after being set down twice.
        renderer->order += down ? kOverTheTray : -kOverTheTray;
    }
}

void RequestVideoPreset(int preset) {
    if (IsVideoCustomer()) ActionTool::CameraAction().Camera_SetCameraData(preset);
}

Routine ToolBase::FinishAfter(float seconds) {
    co_await Seconds(seconds);
    // The state can change during the wait, by a reset for instance, and a tool that has left
    // Using must not be pushed on to Used.
    if (state_ == ToolState::Using) SetState(ToolState::Used);
}

void ToolBase::PointNewHint(Vec2 point) {
    // The old hand goes first: once `tipHand` is overwritten, nothing here could reach that hand
    // any more to hide or destroy it.
    DestroyHint();
    tipHand = ToolTipHand::Make();
    MoveHint(point);
}

void ToolBase::MoveHint(Vec2 point) const {
    hintMadeWay_ = false;
    if (tipHand) tipHand->SetToolTip(point);
}

void ToolBase::HintAtOnce(Vec2 point) {
    if (!tipHand) return PointNewHint(point);
    tipHand->SetToolTip(point, true);
}

void ToolBase::HideHint() const {
    hintMadeWay_ = false;
    if (tipHand) tipHand->GetNode().SetActive(false);
}

void ToolBase::HintMakesWay() const {
    // Read before `HideHint`, which clears the flag and deactivates the hand. The old flag counts
    // too, because a drag near the hint calls this again and again, and from the second call on
    // the hand is already inactive. For a hand that `HideHint` had hidden this stays false, so
    // `ShowHintAgain` does not bring it back.
    const bool madeWay = hintMadeWay_ || (tipHand && tipHand->GetNode().IsActive());
    HideHint();
    hintMadeWay_ = madeWay;
}

void ToolBase::ShowHintAgain() const {
    if (tipHand && std::exchange(hintMadeWay_, false)) tipHand->GetNode().SetActive(true);
}

void ToolBase::DestroyHint() {
    hintMadeWay_ = false;
    if (tipHand) std::exchange(tipHand, nullptr)->GetNode().Destroy();
}

void ToolBase::OpenDisc(ColorDisc& disc, Callback<> chosen) {
    PointNewHint(disc.GetNode().Position());
    pauseDelay = true;
    disc.ShowDisc(std::move(chosen), std::to_string(ToolId));
}

void ToolBase::ResumeAfterDisc() {
    SetColliderEnabled(true);
    MoveHint(Position());
    pauseDelay = false;
    CallLater("DelayClickTool", kSecondsAfterChoice);
}

void ToolBase::SetColliderEnabled(bool enabled) {
    if (const auto collider = GetNode().Get<BoxCollider>()) collider->SetEnabled(enabled);
}

void ToolBase::ReadyOnDebugKey() {
    if (Global<Input>().WasKeyPressed('r')) SetState(ToolState::Ready);
}

void ToolBase::HideProgress() {
    ActionTool::UIAction().UI_AddBar(-1, -1, 0);
}

}  // namespace core
