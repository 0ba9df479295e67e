#include "tools/makeup/eyelashes.h"

#include "core/audio/source_base.h"
#include "core/audio/vibration_controller.h"
#include "core/flow/level_manager.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"

namespace tools {
namespace {

constexpr int kBottleId = 4009;
constexpr float kBeatSeconds = 0.5F;
constexpr float kGlideRate = 5;
constexpr Vec2 kApplicatorExit{8, 0};
/// A strip goes onto its lid once it is brought anywhere over that eye, or up to the brow: nearer, a strip carried up
/// from below hung across the iris and would not stick, and one left on the brow stayed there.
constexpr float kStripReach = 0.9F;

}  // namespace

void Eyelashes::Describe(Schema<Eyelashes>& schema) {
    schema.Extends<CarryingTool>();
    schema.Required("ToolLenses", &Eyelashes::ToolLenses);
    schema.Required("rightDot", &Eyelashes::rightDot);
    schema.Optional("Eyelashestweezers", &Eyelashes::Eyelashestweezers);
    schema.Optional("cover", &Eyelashes::cover);
    schema.Optional("bottle", &Eyelashes::bottle);
    schema.Optional("powderPuff", &Eyelashes::powderPuff);
}

void Eyelashes::Check(ContentCheck& check) const {
    CarryingTool::Check(check);
    const auto parts = GetNode().GetInParents<RoleItem>()->GetNode().GetInChildren<RoleSpritePath>();
    const std::size_t items = ToolLenses.size();
    if (IsBottle()) {
        check.Require(items == 1 && rightDot.size() >= 2, "the bottle needs one applicator and two hand dots");
        check.Require(parts->FaceYellow && parts->FaceYellow->Get<Eyebrow>(), "the bottle needs the area FaceYellow");
    } else {
        check.Require(items > 0 && parts->Eyelash.size() == items && Eyelashestweezers.size() == items &&
                          rightDot.size() == items,
                      "each strip needs its target, its tweezers and its hand dot");
    }
}

bool Eyelashes::IsBottle() const {
    return ToolId == kBottleId;
}

void Eyelashes::StateOnReady() {
    Box->SetParent(ToolAni->GetNode());
    CarryingTool::StateOnReady();
    showLenses_ = IsBottle() ? Refs<Node>{CustomerParts().FaceYellow} : CustomerParts().Eyelash;
}

void Eyelashes::StateOnMoving() {
    CarryingTool::StateOnMoving();
    if (isToolEnable || IsBottle()) HoldWithHand(Hand::Left, leftHandDot, "leftwork");
    if (!IsBottle()) return;
    isEnable = true;
    HoldWithHand(Hand::Right, rightDot.at(0), "work");
}

void Eyelashes::DelayOnMoving(bool Limit) {
    CarryingTool::DelayOnMoving(Limit);
    // The box waits in hand for the press that brings the first strip out: the one glove asks for it on the eye where
    // that strip goes, as it does for every strip after.
    if (!IsBottle()) PointNewHint(showLenses_.front()->Position());
}

void Eyelashes::OrOpenCover() const {
    SendHand(Hand::Left, rightHandDot);
}

void Eyelashes::OrEnableEnd() {
    SetAllActive({cover, powderPuff}, false);
    SetActiveIfSet(bottle, true);
    ReleaseHand(Hand::Left);
    SetState(ToolState::Using);
    isToolEnable = isEnable = false;
}

void Eyelashes::StateOnUsing() {
    CarryingTool::StateOnUsing();
    Start(TakeFirstItem());
}

bool Eyelashes::TakeNextItem() {
    const auto next = std::ranges::find_if(ToolLenses, [](auto item) { return item->GetNode().IsActive(); });
    if (next == ToolLenses.end()) return false;
    if (lensAni_) SnapTo((*next)->GetNode().Position());
    item_ = static_cast<std::size_t>(next - ToolLenses.begin());
    lensAni_ = *next;
    lensAni_->GetNode().SetParent(ToolAni->GetNode());
    tarEyelash_ = showLenses_.at(item_);
    isToolEnable = true;
    return true;
}

Routine Eyelashes::TakeFirstItem() {
    lensAni_ = nullptr;
    if (!TakeNextItem()) co_return;
    Box->SetParent(Customer().GetNode());
    PlaySound(&SourceBase::PaperUnplug);
    if (IsBottle()) {
        tarDirt_ = tarEyelash_->Get<Eyebrow>();
        tarDirt_->DrawFrame();
        SendHand(Hand::Right, rightDot.at(1));
    } else {
        // The strip comes out only while a finger is down. The one hint asks for that press where the strip is to go,
        // so that it glides onto the tweezers already at the eye.
        HintAtOnce(tarEyelash_->Position());
        co_await PullStripOut(rightDot.at(0));
    }
    isCanDrag = true;
}

Routine Eyelashes::PullStripOut(Ref<Node> dot) {
    HoldWithHand(Hand::Right, dot, "work");
    co_await Seconds(kBeatSeconds);
    lensAni_->SetTrigger("Work");
    Eyelashestweezers.at(item_)->SetActive(true);
}

void Eyelashes::EyelashEnableEnd() {
    isToolEnable = false;
    VibrationController::instance->Impact();
    SourceBase::instance->PlayTearPaperSound(SourceBase::kAnyClip);
    PointNewHint(tarEyelash_->Position());
    Start(GlideOntoTool(lensAni_->GetNode(), kGlideRate));
}

void Eyelashes::OnFrame() {
    CarryingTool::OnFrame();
    if (!isCanDrag || State() != ToolState::Using) return;
    // A lash shows once it is placed; the sallow patch shows until it is gone.
    if (tarEyelash_ && tarEyelash_->IsActive() == IsBottle() &&
        IsWithin(*tarEyelash_, IsBottle() ? kReach : kStripReach)) {
        IsBottle() ? Dab() : PlaceStrip();
    }
    for (const Ref<Animator>& item : ToolLenses) item->speed = Global<Input>().IsPointerHeld() ? 1 : 0;
}

void Eyelashes::PlaceStrip() {
    tarEyelash_->SetActive(true);
    lensAni_->GetNode().SetActive(false);
    ReleaseHand(Hand::Right);
    Start(DelayEndWork());
    PlaySound(&SourceBase::StickOn);
    VibrationController::instance->Impact();
}

void Eyelashes::Dab() {
    if (tarDirt_->isSuc) return;
    if (!isPauseMove && !lensAni_->GetBool("OralWork")) {
        lensAni_->SetTrigger("OralWork");
        isPauseMove = true;
        VibrationController::instance->Impact();
        SnapTo(tarEyelash_->Position());
        tarDirt_->HideFrame();
    }
    if (!Global<Input>().IsPointerHeld() || !tarDirt_->AddProgress(false, GradientType::Fading)) return;

    VibrationController::instance->Impact();
    Customer().ShowEffect(tarEyelash_->Position());
    const auto gone = [this] {
        isPauseMove = false;
        lensAni_->GetNode().SetActive(false);
        Start(DelayEndWork());
    };
    Start(MoveToTargetPoint(Position() + kApplicatorExit, {this, gone}));
}

Routine Eyelashes::DelayEndWork() {
    co_await Seconds(kBeatSeconds);
    if (TakeNextItem()) {
        // As for the first strip, the hint leaves the finished eye at once for the bare one.
        if (!IsBottle()) MoveHint(tarEyelash_->Position());
        co_await PullStripOut(rightDot.at(item_));
        co_return;
    }
    isCanDrag = false;
    co_await Seconds(kBeatSeconds);
    if (!IsBottle()) {
        Box->SetParent(ToolAni->GetNode());
        Box->SetLocalPose({{}, {}, Box->LocalScale()});
    }
    if (State() == ToolState::Using) SetState(ToolState::Used);
}

void Eyelashes::StateOnUsed() {
    CarryingTool::StateOnUsed();
    Box->SetParent(ToolAni->GetNode());
}

}  // namespace tools
