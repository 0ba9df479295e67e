/*
 * Rubs the stains in the customer's `FloralDirt` away by painting on them through TexturePainter.
 * The "Enable" animation draws the wipe out, and EnableEnd then leaves the packet behind and sets
 * `isWork`, without which OnFrame does not paint. JudgResult measures what has been wiped, keeps
 * the hint on a stain that still looks dirty and, when the work is complete, starts DelayEndWork,
 * which packs up and hands over to the next tool.
 */
#include "tools/cleaning/cleansing_wipe.h"

#include <algorithm>

#include "core/audio/vibration_controller.h"
#include "core/events/action_tool.h"
#include "core/flow/level_manager.h"
#include "engine/scene/schema.h"

namespace tools {
namespace {

constexpr float kSecondsToLeave = 1;
constexpr float kSecondsToNextTool = 0.5F;

}  // namespace

void CleansingWipe::Describe(Schema<CleansingWipe>& schema) {
    schema.Extends<AnimatedTool>();
    DescribePainter(schema);
    schema.Required("rightHandDot1", &CleansingWipe::rightHandDot1);
    schema.Required("container", &CleansingWipe::container);
    schema.Required("comb", &CleansingWipe::comb);
    schema.Method("containerEnd", &CleansingWipe::HideLid);
}

void CleansingWipe::Check(ContentCheck& check) const {
    AnimatedTool::Check(check);
    const Ref<RoleItem> customer = GetNode().GetInParents<RoleItem>();
    if (!customer || !customer->spritePath) return;
    const Refs<Node>& stains = customer->spritePath->FloralDirt;
    // EnableEnd and DelayEndWork take the first stain without a test, so an empty list has to be
    // caught here.
    check.Require(!stains.empty(), "the wipe needs stains in the customer's FloralDirt");
    for (const Ref<Node>& stain : stains) {
        check.Require(static_cast<bool>(stain->Get<SpriteRenderer>()), stain->Name() + " in FloralDirt has no sprite");
    }
}

void CleansingWipe::OnFrame() {
    if (isCanDrag && State() == ToolState::Using && isWork) Paint();
}

void CleansingWipe::StateOnReady() {
    AnimatedTool::StateOnReady();
    // Kept for DelayEndWork, because EnableEnd moves the packet to another parent.
    containerDePos = container->LocalPosition();
    HairStain = CustomerParts().FloralDirt;
    triggerTrans = GetNode();
    ToolAni->SetEnabled(true);
    Init(HairStain);
}

void CleansingWipe::StateOnMoving() {
    AnimatedTool::StateOnMoving();
    if (!isToolEnable) return;
    HoldWithHand(Hand::Left, leftHandDot, "leftwork");
    HoldWithHand(Hand::Right, rightHandDot, "work");
}

void CleansingWipe::DelayOnMoving(bool Limit) {
    AnimatedTool::DelayOnMoving(Limit);
    isEnable = true;
    ToolAni->SetTrigger("Enable");
}

void CleansingWipe::HideLid() {
    SendHand(Hand::Right, rightHandDot1);
}

void CleansingWipe::EnableEnd() {
    // Under the customer the packet no longer follows the tool, so it stays behind while the wipe
    // moves.
    container->SetParent(Customer().GetNode());
    isEnable = false;
    hintedStain_ = HairStain.at(0);
    PointNewHint(hintedStain_->Position());
    ReleaseHand(Hand::Left);
    isWork = true;
    ToolAni->SetBool("Work", true);
}

void CleansingWipe::StateOnUsing() {
    AnimatedTool::StateOnUsing();
    isCanDrag = true;
}

void CleansingWipe::JudgResult() {
    // Stains that overlap are each judged in the frame that completes the work, which still ends only once.
    if (isComplete) return;
    if (!MeasureProgress(pixelsInfos)) {
        KeepHintOnDirt();
        return;
    }
    VibrationController::instance->Impact();
    isComplete = true;
    ToolAni->SetBool("Work", false);
    Start(DelayEndWork());
}

void CleansingWipe::KeepHintOnDirt() {
    // What is left of a stain wiped this far is faint specks at its rim: to a player it is gone.
    constexpr float kLooksWiped = 0.75F;
    const auto finished = [](const PixelsInfo& stain) {
        // For a stain with an `AllFilling` of 200 the limit is 150: at 149 it keeps the hint, at
        // 150 it loses it.
        return static_cast<float>(stain.currentFilling) >= kLooksWiped * static_cast<float>(stain.AllFilling);
    };
    const auto hinted = std::ranges::find(pixelsInfos, hintedStain_, &PixelsInfo::OpSprite);
    if (hinted != pixelsInfos.end() && !finished(*hinted)) return;
    const auto left = std::ranges::find_if_not(pixelsInfos, finished);
    // Every stain may look wiped before MeasureProgress is satisfied; the hint then stays where it
    // is.
    if (left == pixelsInfos.end()) return;
    hintedStain_ = left->OpSprite;
    MoveHint(hintedStain_->Position());
}

Routine CleansingWipe::DelayEndWork() {
    // Stops the painting in OnFrame at once, although the state remains Using for another second.
    isCanDrag = false;
    MoveHandToDefault(true);
    Customer().ShowEffect(HairStain.at(0)->Position());
    ActionTool::CameraAction().Camera_SetTargetPos({});
    co_await Seconds(kSecondsToLeave);

    // The parent comes first, since `containerDePos` is a local position and would otherwise be
    // applied under the customer.
    container->SetParent(ToolAni->GetNode());
    container->SetLocalPosition(containerDePos);
    comb->SetActive(false);
    ReleaseHand(Hand::Right);
    ReleaseHand(Hand::Left);
    // The state may have changed during the wait, and only a tool still in use may move on to
    // Used.
    if (State() == ToolState::Using) SetState(ToolState::Used);
    co_await Seconds(kSecondsToNextTool);

    Customer().StartTool();
}

void CleansingWipe::StateOnUsed() {
    AnimatedTool::StateOnUsed();
    // Hides the stains whole, so any specks the rubbing left go with them.
    SetAllActive(HairStain, false);
    comb->SetActive(false);
    Restore();
}

}  // namespace tools
