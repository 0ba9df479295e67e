/*
 * Cuts hair piece by piece at marked points, with the nodes' active flags as the record: an
 * inactive point is cut and an inactive piece has dropped. In Using, Working looks for an open
 * point in reach, locks itself through isCanDrag and sets the blades and the hair's animation
 * going. ScissorsClick then marks the point as cut, drops a piece that has no points left and
 * freezes the hair again. DelayEndWork unlocks the next cut and finishes the tool when no piece is
 * left active.
 */
#include "tools/hairstyle/new_sisscors.h"

#include "core/audio/vibration_controller.h"
#include "core/events/action_tool.h"
#include "core/flow/level_manager.h"
#include "core/rig/draw_dashed_line.h"
#include "engine/scene/schema.h"
#include "tools/hairstyle/broken_hair.h"

namespace tools {
namespace {

constexpr float kPointReach = 0.5F;
constexpr float kSecondsToRearm = 0.2F;
constexpr float kSecondsToDrop = 1;
constexpr float kSecondsToLeave = 0.5F;

bool IsUncut(const Ref<Node>& point) {
    return point->IsActive();
}

}  // namespace

void NewSisscors::Describe(Schema<NewSisscors>& schema) {
    schema.Extends<CuttingTool>();
    schema.Required("attribution", &NewSisscors::attribution);
    schema.Required("downSprite", &NewSisscors::downSprite);
    schema.Optional("isHairHeadband", &NewSisscors::isHairHeadband);
}

void NewSisscors::Check(ContentCheck& check) const {
    CuttingTool::Check(check);
    ToolAni->RequireEvents(check, {"ScissorsWork"});
    const auto parts = GetNode().GetInParents<RoleItem>()->GetNode().GetInChildren<RoleSpritePath>();
    const auto* pieces = parts->getNewScissorsHair(attribution);
    // The loop below dereferences the list, so the check has to stop here when there is none.
    if (!check.Require(pieces != nullptr && !pieces->empty(), "point scissors need a woman's NewScissorsHair")) return;
    for (const CutHairObjClass& piece : *pieces) {
        // A piece without points would count as cut through at the first click, because none_of is
        // true for an empty list.
        check.Require(!piece.HairPoint.empty() && piece.HairObj->Get<BrokenHair>(),
                      "each piece needs a BrokenHair and a point");
    }
}

void NewSisscors::StateOnReady() {
    CuttingTool::StateOnReady();
    triggerTrans = GetNode();
    const RoleSpritePath& parts = CustomerParts();
    hairObj_ = parts.NewScissorsHair;
    tarTotalHair_ = parts.getScissorsHair(attribution).at(kWholeHair);
    tarTotalHairEnd_ = parts.getScissorsHair(attribution).at(kFinishedHair);
    RestartToolAni();
    if (const auto frame = tarTotalHair_->Get<DrawDashedLine>()) frame->OnHide();
}

void NewSisscors::StateOnMoving() {
    CuttingTool::StateOnMoving();
    // The frame is optional; it was hidden at Ready and is drawn only now that the tool is moving.
    if (const auto frame = tarTotalHair_->Get<DrawDashedLine>()) frame->DrawLine();
}

void NewSisscors::DelayOnMoving(bool Limit) {
    CuttingTool::DelayOnMoving(Limit);
    PointNewHint(hairObj_.at(0).HairPoint.at(0)->Position());
}

void NewSisscors::StateOnUsing() {
    CuttingTool::StateOnUsing();
    isCanDrag = true;
    HairAnimator().SetBool("Work", true);
    // "Work" is set but the speed is zero, so the hair's animation waits. It runs only from the
    // moment a point is reached until the blades close.
    HairAnimator().speed = 0;
    downSprite->layer = SortingLayer::Default;
    RequestCloseUp(kCloseUpSize, tarTotalHair_->Position());
}

void NewSisscors::OnFrame() {
    if (State() != ToolState::Using) return;
    RunToolAniWhileHeld(kCuttingSpeed);
    if (isCanDrag) Working();
}

Refs<Node> NewSisscors::OpenPoints() const {
    Refs<Node> open;
    for (const CutHairObjClass& piece : hairObj_) {
        if (piece.HairObj->IsActive()) std::ranges::copy_if(piece.HairPoint, std::back_inserter(open), IsUncut);
    }
    return open;
}

void NewSisscors::Working() {
    for (const Ref<Node>& point : OpenPoints()) {
        // The first open point in list order wins, not the nearest.
        if (!IsWithin(*point, kPointReach)) continue;
        // This keeps OnFrame from calling Working again until DelayEndWork restores it, so a
        // second point can't replace tarPoint_ before the blades close.
        isCanDrag = false;
        tarPoint_ = point;
        if (!ToolAni->GetBool("Work")) ToolAni->SetTrigger("Work");
        HairAnimator().speed = 1;
        return RequestCloseUp(kCloseUpSize, point->Position());
    }
}

void NewSisscors::ScissorsClick() {
    // The blades may close before any point has been reached, and then there is nothing to mark.
    if (tarPoint_) {
        tarPoint_->SetActive(false);
        if (const auto marker = tarPoint_->Get<VirtualBox>()) marker->SucThis();
    }
    for (const CutHairObjClass& piece : hairObj_) {
        // With three points, the piece stays up after two cuts and is cut out at the click that
        // turns off the third.
        const bool cutThrough = piece.HairObj->IsActive() && std::ranges::none_of(piece.HairPoint, IsUncut);
        if (cutThrough) piece.HairObj->Get<BrokenHair>()->CutOut(0);
    }
    Start(DelayEndWork());
    HairAnimator().speed = 0;
    VibrationController::instance->Impact();
    if (const Refs<Node> open = OpenPoints(); !open.empty()) MoveHint(open.front()->Position());
}

void NewSisscors::ReportProgress() const {
    float total = 0;
    for (const CutHairObjClass& piece : hairObj_) total += static_cast<float>(piece.HairPoint.size());
    // Points of a dropped piece are no longer open, so they count as cut. Pieces of two and three
    // points with one point cut report 5 - 4 = 1 of 5.
    ActionTool::UIAction().UI_AddBar(total - static_cast<float>(OpenPoints().size()), total, 0);
}

Routine NewSisscors::DelayEndWork() {
    co_await Seconds(kSecondsToRearm);
    isCanDrag = true;
    ReportProgress();
    co_await Seconds(kSecondsToDrop);

    // Two quick cuts each get here, and the later one must not take a used tool off its tray again.
    const bool hairLeft = std::ranges::any_of(hairObj_, [](const auto& piece) { return piece.HairObj->IsActive(); });
    if (hairLeft || State() != ToolState::Using) co_return;
    // Undoes the layer change made on entering Using.
    downSprite->layer = SortingLayer::Tool;
    MoveHandToDefault(true);
    isCanDrag = false;
    RequestViewAfterCut();
    co_await FinishAfter(kSecondsToLeave);
}

void NewSisscors::StateOnUsed() {
    CuttingTool::StateOnUsed();
    Node& blades = ToolAni->GetNode();
    // Position and rotation go back to zero, while the scale is kept.
    blades.SetLocalPose({{}, {}, blades.LocalScale()});
    if (isHairHeadband) {
        tarTotalHair_->SetActive(false);
        tarTotalHairEnd_->SetActive(true);
    }
    ToolAni->speed = 1;
    Customer().StartTool();
}

void NewSisscors::OnReset() {
    CuttingTool::OnReset();
    if (attribution == Attribution::Woman || attribution == Attribution::Fish) ReleaseHand(Hand::Right);
}

}  // namespace tools
