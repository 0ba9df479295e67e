/*
 * Carries tapes from a box to the customer's eyelids, one at a time, until the eyelids in
 * showWhite_ have set. While the tool is in use, OnFrame switches between TakeTape and PressTape
 * by isGetTapes_; both start a clip and wait for its event, EyelidTapeGet or EyelidTapeWork. The
 * second event shows the eyelid's node, whose EyeWhite runs its own timer and reports back through
 * isSuc. DelayEndWork waits for that flag, then frees the hand for the next tape or closes the
 * tool.
 */
#include "tools/makeup/eyelid_tape.h"

#include "core/audio/source_base.h"
#include "core/audio/vibration_controller.h"
#include "core/events/action_tool.h"
#include "core/flow/level_manager.h"
#include "core/rig/draw_dashed_line.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/schema.h"

namespace tools {
namespace {

constexpr const char* kOpenClip = "EyelidTapBox";
constexpr const char* kLeaveClip = "BoxMove";
constexpr float kSettingSeconds = 1;
constexpr float kBeatSeconds = 0.5F;

// A used tape is hidden and destroyed but its entry stays in tapes, so the reference is tested
// before the node.
bool IsInBox(const Ref<Node>& tape) {
    return tape && tape->IsActive();
}

}  // namespace

void EyeWhite::Describe(Schema<EyeWhite>& schema) {
    schema.Required("tape", &EyeWhite::tape);
    schema.Required("EyeWhiteObj", &EyeWhite::EyeWhiteObj);
    schema.Optional("dashedLine", &EyeWhite::dashedLine);
}

void EyeWhite::HideFrame() const {
    if (dashedLine) dashedLine->OnHide();
}

// Runs each time the node is enabled. isSuc is set last, after the crease has replaced the tape,
// because DelayEndWork takes it as the sign that the eyelid is finished.
Routine EyeWhite::Set() {
    tape->SetActive(true);
    EyeWhiteObj->SetActive(false);
    co_await Seconds(kSettingSeconds);
    EyeWhiteObj->SetActive(true);
    tape->SetActive(false);
    isSuc = true;
}

void EyelidTape::Describe(Schema<EyelidTape>& schema) {
    schema.Extends<CarryingTool>();
    schema.Required("tapes", &EyelidTape::tapes);
    schema.Required("boxTran", &EyelidTape::boxTran);
}

void EyelidTape::Check(ContentCheck& check) const {
    CarryingTool::Check(check);
    ToolAni->RequireEvents(check, {"EyelidTapeGet", "EyelidTapeWork"});
    Box->Get<ClipPlayer>()->RequireClips(check, {kOpenClip, kLeaveClip});
    const auto parts = GetNode().GetInParents<RoleItem>()->GetNode().GetInChildren<RoleSpritePath>();
    // A press uses its tape up, so two eyelids need at least two tapes.
    check.Require(!parts->EyeWhite.empty() && tapes.size() >= parts->EyeWhite.size(), "each eyelid needs a tape");
}

void EyelidTape::StateOnReady() {
    CarryingTool::StateOnReady();
    showWhite_.clear();
    for (const Ref<Node>& eyelid : CustomerParts().EyeWhite)
        showWhite_.emplace_back(eyelid->Get<EyeWhite>())->HideFrame();
}

void EyelidTape::DelayOnMoving(bool Limit) {
    CarryingTool::DelayOnMoving(Limit);
    PointNewHint(tapes.at(0)->Position());
    HoldWithHand(Hand::Left, boxTran, "leftwork");
    Box->SetActive(true);
}

void EyelidTape::StateOnUsing() {
    CarryingTool::StateOnUsing();
    isCanDrag = true;
}

void EyelidTape::OnFrame() {
    CarryingTool::OnFrame();
    // isPauseMove outlasts working_ after a press: it holds the next tape back until DelayEndWork
    // sees the eyelid set.
    if (!isCanDrag || State() != ToolState::Using || isPauseMove || working_) return;
    isGetTapes_ ? PressTape() : TakeTape();
}

void EyelidTape::TakeTape() {
    if (tapes.at(0)) MoveHint(tapes[0]->Position());
    // The hint may already point at the first tape, but none can be taken while the box is still
    // opening.
    if (Box->Get<ClipPlayer>()->IsPlaying(kOpenClip)) return;
    const auto near =
        std::ranges::find_if(tapes, [this](auto tape) { return IsInBox(tape) && IsWithin(*tape, kReach); });
    if (near == tapes.end()) return;
    tape_ = *near;
    SnapTo(tape_->Position());
    isPauseMove = isGetTapes_ = working_ = true;
    VibrationController::instance->Impact();
    ToolAni->SetTrigger("Get");
}

void EyelidTape::EyelidTapeGet() {
    tape_->SetParent(ToolAni->GetNode());
    isPauseMove = working_ = false;
    HintAtOpenEyelid();
}

void EyelidTape::PressTape() {
    const auto near =
        std::ranges::find_if(showWhite_, [this](auto lid) { return !lid->isSuc && IsWithin(lid->GetNode(), kReach); });
    if (near == showWhite_.end()) return;
    chooseWhite_ = *near;
    SnapTo(chooseWhite_->GetNode().Position());
    isPauseMove = working_ = true;
    isGetTapes_ = false;
    chooseWhite_->HideFrame();
    PlaySound(&SourceBase::Lense1);
    ToolAni->SetTrigger("Work");
    VibrationController::instance->Impact();
}

void EyelidTape::EyelidTapeWork() {
    if (chooseWhite_->isSuc) return;
    chooseWhite_->GetNode().SetActive(true);
    tape_->SetActive(false);
    tape_->Destroy();
    isGetTapes_ = working_ = false;
    Start(DelayEndWork());
}

void EyelidTape::HintAtOpenEyelid() const {
    // Searches from the back: with eyelids 0 and 1 both open the hint goes to 1, and to 0 once 1
    // is set. When none is open the hint stays put.
    const auto last = std::find_if(showWhite_.rbegin(), showWhite_.rend(), [](auto lid) { return !lid->isSuc; });
    if (last != showWhite_.rend()) MoveHint((*last)->GetNode().Position());
}

Routine EyelidTape::DelayEndWork() {
    co_await Until([this] { return chooseWhite_->isSuc; });
    HintAtOpenEyelid();
    isPauseMove = false;
    ToolAni->SetTrigger("End");
    // Each tape still in the box moves the hint again, so the last one wins over the eyelid hint
    // above.
    for (const Ref<Node>& tape : tapes) {
        if (IsInBox(tape)) MoveHint(tape->Position());
    }
    co_await Seconds(kBeatSeconds);
    // Counted after the pause, so that an eyelid that set meanwhile counts as done.
    if (std::ranges::any_of(showWhite_, [](auto lid) { return !lid->isSuc; })) co_return;

    // With 1 second to set and 0.5 of pause, the box leaves about 1.5 seconds after the last
    // EyelidTapeWork.
    Box->Get<ClipPlayer>()->Play(kLeaveClip);
    SetActiveIfSet(CustomerParts().deEye, false);
    isCanDrag = false;
    MoveHandToDefault(true);
    RequestDefaultView();
    co_await FinishAfter(kBeatSeconds);
}

}  // namespace tools
