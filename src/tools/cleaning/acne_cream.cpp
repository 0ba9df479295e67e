#include "tools/cleaning/acne_cream.h"

#include <algorithm>

#include "core/audio/source_base.h"
#include "engine/scene/schema.h"
#include "tools/cleaning/example_growing_root.h"

namespace tools {
namespace {

using namespace core;

constexpr float kPullSeconds = 1;

}  // namespace

void AcneCream::Describe(Schema<AcneCream>& schema) {
    schema.Extends<SpotTool>();
    schema.Required("cap", &AcneCream::cap);
    schema.Optional("dlp", &AcneCream::dlp);
    schema.Optional("mlp", &AcneCream::mlp);
    schema.Required("parent", &AcneCream::parent);
}

void AcneCream::Check(ContentCheck& check) const {
    SpotTool::Check(check);
    check.Require(leftHandDot && rightHandDot, "the cream needs both hand dots");
    const Ref<CharacterSkeleton> skeleton = FindSkeleton();
    check.Require(skeleton && skeleton->foam_left && skeleton->foam_right, "the cream needs foam_left and foam_right");
}

void AcneCream::OnFirstFrame() {
    args = StrandHolders(*parent);
}

void AcneCream::OnReset() {
    SpotTool::OnReset();
    // A pimple that has its cream keeps it, and is not asked for again when the tube is put back: the frame and the
    // hint went back to a blob in plain sight, and a finger lifted after each dab never got to the end.
    triggers.clear();
    for (const Ref<Node>& spot : {Skeleton().foam_left, Skeleton().foam_right}) {
        if (!spot->IsActive()) triggers.push_back(spot);
    }
    MyReset();
}

void AcneCream::MyReset() {
    pull_.Kill();
    uncapped_ = false;
    cap->SetLocalPosition(dlp);
    cap->SetActive(true);
}

void AcneCream::TestTrigger() {
    if (uncapped_) SpotTool::TestTrigger();
}

Ref<Node> AcneCream::FramedPart(Ref<Node> spot) const {
    const auto nearest =
        std::ranges::min_element(args, {}, [&](const Ref<Node>& pimple) { return Distance(*pimple, *spot); });
    return nearest != args.end() ? *nearest : spot;
}

void AcneCream::StateOnReady() {
    SpotTool::StateOnReady();
    SnapHome(Hand::Left);
    SnapHome(Hand::Right);
    KeepPointing();
}

void AcneCream::StateOnMoving() {
    if (LeaveSpot()) {
        PointAtSpots();
        return;
    }
    SpotTool::StateOnMoving();
    MyReset();
    PickUp(Hand::Right, rightHandDot, false, {this, [this] { GraspCap(); }});
}

void AcneCream::GraspCap() {
    SendHand(Hand::Left, leftHandDot);
    PlaySound(&SourceBase::Uncap);
    PlayHand(Hand::Left, "catchholdof", WhileMoving({this, [this] { PullCapOff(); }}));
}

void AcneCream::PullCapOff() {
    pull_ = StartTween(*this, MoveLocalTo(cap, mlp, kPullSeconds).Then([this] {
        SnapHome(Hand::Left);
        cap->SetActive(false);
        uncapped_ = true;
        // Uncapped, the tube can dab: the hint and the frames show where. A nozzle already on a spot dabs it now.
        PointAtSpots();
        if (State() == ToolState::Moving) TestTrigger();
    }));
}

void AcneCream::StateOnUsing() {
    SpotTool::StateOnUsing();
    if (!triggerTrans) return;
    StopPointing({triggerTrans});
    Start(WaitTime());
}

Routine AcneCream::LeaveMark() {
    triggerTrans->SetActive(true);
    co_await Seconds(kDabSeconds);
}

void AcneCream::StateOnUsed() {
    SpotTool::StateOnUsed();
    StopPointing({Skeleton().foam_left, Skeleton().foam_right});
    SnapHome(Hand::Left);
    SnapHome(Hand::Right);
    StartNextTool();
    for (const Ref<Node>& holder : args) {
        LogInfo(holder->Name());
        holder->SetActive(false);
    }
}

}  // namespace tools
