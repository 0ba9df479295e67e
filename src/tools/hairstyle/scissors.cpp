/*
 * The hair is a list of nodes fetched on Ready, and each later step picks its entries from it by
 * index. While Using, OnFrame runs the cutting clip only as long as the finger holds, and the
 * clip's events call back into ScissorsClick, which counts the pieces and starts DelayEndWork
 * after the last. StateOnUsed then swaps the whole hair for the finished one, unless the customer
 * has another tool that takes part.
 */
#include "tools/hairstyle/scissors.h"

#include "core/events/action_tool.h"
#include "core/flow/level_manager.h"
#include "engine/scene/schema.h"

namespace tools {
namespace {

constexpr int kPointScissorsId = 1006;
/// How long each piece hangs on after its cut. A man has only the first.
constexpr std::array kDropDelays{0.1F, 0.0F, 0.1F};
constexpr float kSecondsToLeave = 1;

bool IsCuttingState(const std::string& state) {
    return state == "ScissorsWork" || state == "ScissorsWomanWork" || state == "ScissorsManWork";
}

}  // namespace

void scissors::Describe(Schema<scissors>& schema) {
    schema.Extends<CuttingTool>();
    schema.Required("attribution", &scissors::attribution);
    schema.Required("downSprite", &scissors::downSprite);
    schema.Optional("hairLine", &scissors::hairLine);
}

void scissors::Check(ContentCheck& check) const {
    CuttingTool::Check(check);
    ToolAni->RequireEvents(check, {"ScissorsWork"});
    const auto parts = GetNode().GetInParents<RoleItem>()->GetNode().GetInChildren<RoleSpritePath>();
    const Refs<Node> hair = parts->getScissorsHair(attribution);
    // The lines below index the list without a bounds check, so a list that is too short ends the
    // check here.
    if (!check.Require(hair.size() > kFinishedHair, "scissors need six pieces of hair")) return;
    check.Require(hair[kWholeHair]->Get<Animator>() != nullptr, "the whole hair, entry 0, needs an Animator");
    for (std::size_t piece = kFirstPiece; piece < kFinishedHair; ++piece) {
        check.Require(hair[piece]->Get<BrokenHair>() != nullptr,
                      "entry " + std::to_string(piece) + " of the scissors' hair needs a BrokenHair");
    }
}

void scissors::StateOnReady() {
    CuttingTool::StateOnReady();
    const RoleSpritePath& parts = CustomerParts();
    triggerTrans = parts.getHairTriggerPoint(0);
    hairObj_ = parts.getScissorsHair(attribution);
    // A line that belongs to the customer's parts takes precedence over the optional one from the
    // schema.
    if (parts.hairLine) hairLine = parts.hairLine;
    // Without a fresh count, a second use would find all pieces cut already, and DelayEndWork
    // would never start.
    clickTime_ = 0;
    bite_ = ToolAni->GetNode().Find("Travel");
    RestartToolAni();
}

void scissors::StateOnMoving() {
    CuttingTool::StateOnMoving();
    if (!EasyMode) PointNewHint(hairObj_.at(kFirstPiece)->Position());
}

void scissors::StateOnUsing() {
    CuttingTool::StateOnUsing();
    SetActiveIfSet(hairLine, true);
    if (attribution == Attribution::Fish) ToolAni->SetTrigger("Work");
    if (attribution == Attribution::Woman) ToolAni->SetTrigger("WomanWork");
    if (attribution == Attribution::Man) ToolAni->SetTrigger("ManWork");
    // On this layer the lower blade passes behind the hair; DelayEndWork lifts it back to the
    // tool's own layer.
    downSprite->layer = SortingLayer::Default;
    RequestCloseUp(kCloseUpSize, hairObj_.at(kWholeHair)->Position());
    Start(MoveToTargetPoint(triggerTrans->Position()));
}

void scissors::OnFrame() {
    ReadyOnDebugKey();
    if (State() != ToolState::Using) return;
    const bool held = RunToolAniWhileHeld(kCuttingSpeed);
    SwayHair(held);
    // Cutting goes on from wherever a finger lifted it, so the hint asks for the next press where the blades are now,
    // not on the lock that they were brought to, which may be cut through already.
    if (Hint() && Hint()->GetNode().IsActive()) Hint()->SetToolTip(bite_->Position(), true);
    // The bar follows the clip's own time, so half of the clip fills half of the bar. Other
    // animator states have a time of their own, which would make the bar jump.
    if (held && IsCuttingState(ToolAni->StateName())) ActionTool::UIAction().UI_AddBar(ToolAni->NormalizedTime(), 1, 0);
}

void scissors::ScissorsClick() {
    const std::size_t pieces = attribution == Attribution::Man ? 1 : kDropDelays.size();
    const std::size_t piece = clickTime_++;
    if (piece >= pieces) return;
    Piece(piece).CutOut(kDropDelays.at(piece));
    if (piece + 1 == pieces) Start(DelayEndWork());
}

void scissors::ScissorsCut() const {
    Piece(1).CutHairBone();
}

Routine scissors::DelayEndWork() {
    ToolAni->SetTrigger("End");
    SetActiveIfSet(hairLine, false);
    SwayHair(false);
    downSprite->layer = SortingLayer::Tool;
    MoveHandToDefault(true);
    ReleaseHand(Hand::Right);
    RequestViewAfterCut();
    co_await FinishAfter(kSecondsToLeave);
}

void scissors::StateOnUsed() {
    CuttingTool::StateOnUsed();
    SwayHair(false);
    // When the customer has this tool, the hair is left as it stands and the finished hair is not
    // shown here.
    if (!Customer().GetToolById(kPointScissorsId)) {
        hairObj_.at(kWholeHair)->SetActive(false);
        hairObj_.at(kFinishedHair)->SetActive(true);
    }
    CustomerParts().ShowHairBand();
    ToolAni->speed = 1;
    Customer().StartTool();
}

void scissors::OnReset() {
    CuttingTool::OnReset();
    ReleaseHand(Hand::Right);
}

}  // namespace tools
