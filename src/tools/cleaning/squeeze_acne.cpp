/*
 * Runs the squeezing of a list of pimples as one coroutine, with no tool to pick up. StateOnReady
 * sets up the view and the hint and passes straight into Using, where SqueezingState visits the
 * pimples in list order. For each it pins both hands, and Working then has Extrude push the
 * strands out one after another, growing only while the screen is touched. examples_ holds the
 * strands of the current pimple for the progress bar and the clean-up, and after the last pimple
 * the state becomes Used.
 */
#include "tools/cleaning/squeeze_acne.h"

#include "core/audio/source_base.h"
#include "core/audio/vibration_controller.h"
#include "core/events/action_tool.h"
#include "core/flow/level_manager.h"
#include "core/rig/input_unified.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/schema.h"
#include "tools/common/hand_moves.h"

namespace tools {
namespace {

constexpr const char* kPulseClip = "HandDotSca";
constexpr float kCloseUpSize = 3;
constexpr float kPauseSeconds = 1;
constexpr float kStraightenSeconds = 0.5F;
constexpr std::array kBothHands{Hand::Right, Hand::Left};

}  // namespace

void SqueezeAcneClass::Describe(Schema<SqueezeAcneClass>& schema) {
    schema.Required("Acne", &SqueezeAcneClass::Acne);
    schema.Required("Acne_leftHand", &SqueezeAcneClass::Acne_leftHand);
    schema.Required("Acne_rightHand", &SqueezeAcneClass::Acne_rightHand);
    schema.Required("HandAni", &SqueezeAcneClass::HandAni);
}

void SqueezeAcne::Describe(Schema<SqueezeAcne>& schema) {
    schema.Extends<ToolTemp>();
    schema.Required("squeezeAcneClasses", &SqueezeAcne::squeezeAcneClasses);
}

void SqueezeAcne::Check(ContentCheck& check) const {
    check.Require(!squeezeAcneClasses.empty(), "the squeezer needs a pimple");
    for (const SqueezeAcneClass& pimple : squeezeAcneClasses) {
        // Pulse plays this clip by name on the HandAni of every pimple.
        pimple.HandAni->RequireClips(check, {kPulseClip});
        for (const auto& strand : pimple.Acne->GetAllInChildren<ExampleGrowingRoot>()) {
            check.Require(!strand->isLoop, "a looping strand would never let its pimple finish");
        }
    }
}

void SqueezeAcne::StateOnReady() {
    // The hands do the work, and no tool is picked up to say what it is: the panel names the step.
    ActionTool::UIAction().UI_SetToolName(ToolId);
    ActionTool::CameraAction().Camera_SetTargetOrSize(kCloseUpSize);
    DestroyHint();
    tipHand = ToolTipHand::Make();
    tipHand->SetToolTip(squeezeAcneClasses.at(0).Acne->Position(), true);
    // The state is set silently and its handler called by hand, so Ready turns into Using within
    // this one call.
    SetStateSilently(ToolState::Using);
    StateOnUsing();
}

void SqueezeAcne::StateOnUsing() {
    Start(SqueezingState());
}

Routine SqueezeAcne::SqueezingState() {
    co_await Seconds(kPauseSeconds);
    for (const SqueezeAcneClass& pimple : squeezeAcneClasses) {
        MoveHint(pimple.Acne->Position());
        ActionTool::CameraAction().Camera_SetTargetPos(pimple.Acne->Position());
        for (const Hand hand : kBothHands) {
            PlayHand(hand, "dian_idle");
            // Each pimple has its own pair of holding points, so the hands are pinned anew on
            // every round.
            HandOf(hand).SetParentConstraint(hand == Hand::Right ? pimple.Acne_rightHand : pimple.Acne_leftHand);
        }
        // Returns once all strands of this pimple are out, so examples_ below still lists the
        // strands of this pimple.
        co_await Working(pimple.Acne);

        for (const auto& strand : examples_) strand->GetNode().SetActive(false);
        Customer().ShowEffect(pimple.Acne->Position());
        Customer().ShowStarEffect(pimple.Acne->Position());
    }
    SetState(ToolState::Used);
}

Routine SqueezeAcne::Working(Ref<Node> pimple) {
    examples_ = pimple->GetAllInChildren<ExampleGrowingRoot>();
    // For the first pimple this adds to the pause in SqueezingState, so its first strand starts
    // after about two seconds. Later pimples wait about one.
    co_await Seconds(kPauseSeconds);
    co_await NextFrame();
    for (const Ref<ExampleGrowingRoot>& strand : examples_) co_await Extrude(strand);
}

Routine SqueezeAcne::Extrude(Ref<ExampleGrowingRoot> strand) {
    for (const Hand hand : kBothHands) {
        PlayHand(hand, "extrusion");
        StartTween(*this, TurnTo(HandOf(hand).GetNode(), {}, kStraightenSeconds));
    }
    PlaySound(&SourceBase::Acne);
    // Must be cleared before DoStart: the strand before left it true, and the loop below would end
    // at once. Only the strand's end callback sets it.
    strandIsOut_ = false;
    strand->DoStart({this, [this] { strandIsOut_ = true; }});
    while (!strandIsOut_) {
        // Asked anew in each frame, so lifting the finger holds the strand where it is and
        // touching again carries on from there.
        strand->Pause(!InputUnified::IsTouching());
        Pulse(InputUnified::IsTouching());
        ReportProgress();
        co_await NextFrame();
    }
    // Hides the strand's holder with everything under it before the next strand starts.
    strand->GetNode().Parent()->SetActive(false);
}

void SqueezeAcne::Pulse(bool touching) const {
    // All pimples pulse or stop together, not only the one being squeezed.
    for (const SqueezeAcneClass& pimple : squeezeAcneClasses) {
        touching ? pimple.HandAni->Play(kPulseClip) : pimple.HandAni->Stop();
    }
    // The hint presses the pimple until the finger takes over, and comes back whenever the finger lifts: the strand
    // stops halfway out, and nothing else on the screen would say to press on.
    if (!touching) {
        ShowHintAgain();
        return;
    }
    HintMakesWay();
    VibrationController::instance->Impact();
}

void SqueezeAcne::ReportProgress() const {
    // Counts only the current pimple, so the bar starts over at the next one. Two strands with a
    // proTime of 2, at rates of 2 and 0.5, show 2.5 of 4.
    float grown = 0;
    float total = 0;
    for (const auto& strand : examples_) {
        grown += strand->rate;
        total += strand->proTime;
    }
    ActionTool::UIAction().UI_AddBar(grown, total, static_cast<int>(examples_.size()));
}

void SqueezeAcne::StateOnUsed() {
    DestroyHint();
    HideProgress();
    // Takes back the name that StateOnReady put on the panel.
    ActionTool::UIAction().UI_SetToolName(0);
    for (const Hand hand : kBothHands) PlayHand(hand, "Idle");
    SlideHandsHome(*this);
    Customer().StartTool();
}

}  // namespace tools
