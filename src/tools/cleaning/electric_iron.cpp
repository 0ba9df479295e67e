#include "tools/cleaning/electric_iron.h"

#include <algorithm>

#include "core/audio/source_base.h"
#include "core/rig/draw_dashed_line.h"
#include "engine/scene/schema.h"

namespace tools {
namespace {

using namespace core;

constexpr float kTargetReach = 0.3F;

}  // namespace

void ElectricIron::Describe(Schema<ElectricIron>& schema) {
    schema.Extends<SpotTool>();
    schema.Required("trig", &ElectricIron::trig);
    schema.Required("hair", &ElectricIron::hair);
    schema.Optional("stars", &ElectricIron::stars);
    schema.Optional("targets", &ElectricIron::targets);
}

void ElectricIron::Check(ContentCheck& check) const {
    SpotTool::Check(check);
    check.Require(static_cast<bool>(rightHandDot), "the iron needs a rightHandDot");
    check.Require(static_cast<bool>(hair->GetNode().GetInChildren<DrawDashedLine>()), "hair needs a dashed frame");
}

void ElectricIron::OnReset() {
    SpotTool::OnReset();
    Turn({});
}

void ElectricIron::StateOnReady() {
    SpotTool::StateOnReady();
    SnapHome(Hand::Right);
}

// The iron turns to its slant in the hand that carries it: it used to wait in the tray for the turn, while the
// finger went on without it.
void ElectricIron::StateOnMoving() {
    SpotTool::StateOnMoving();
    const auto slant = [this] {
        Turn(kSlant);
        DrawFrame(hair->GetNode());
        PointAtTarget();
    };
    PickUp(Hand::Right, rightHandDot, true, {this, slant});
}

// The frame takes in the whole quiff, and nothing showed that the iron has to pass over some points of it: the hint
// goes to one of them after another.
void ElectricIron::PointAtTarget() {
    if (targets.empty()) return;
    const auto nearest =
        std::ranges::min_element(targets, {}, [this](const Ref<Node>& target) { return Distance(*Tip(), *target); });
    HintAtOnce((*nearest)->Position());
}

void ElectricIron::TestTrigger() {
    const auto passed = std::erase_if(targets, [this](Ref<Node> target) { return IsTipWithin(*target, kTargetReach); });
    if (targets.empty()) {
        StartWork();
    } else if (passed > 0) {
        PointAtTarget();
    }
}

void ElectricIron::StateOnUsing() {
    SpotTool::StateOnUsing();
    HideHint();
    HideFrame(hair->GetNode());
    Start(WaitTime());
}

void ElectricIron::PlayDabSound() {
    PlaySound(&SourceBase::Jet);
}

Routine ElectricIron::LeaveMark() {
    triggerTrans->SetActive(false);
    hair->SetEnabled(true);
    Skeleton().ShowEffect(GetNode().Position());
    co_await Seconds(kDabSeconds);
    SetAllActive(stars, true);
}

void ElectricIron::StateOnUsed() {
    SpotTool::StateOnUsed();
    GlideHome(Hand::Right, {this, StartNextTool});
    if (leftHandDot) GlideHome(Hand::Left);
}

}  // namespace tools
