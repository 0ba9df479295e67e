/*
 * Carries a brush to the skeleton's two eyebrows and rubs them one at a time. OnReset lists both
 * brows as triggers; Moving picks the brush up and points at them, and Using stops the pointing at
 * the current brow and starts the dab. When a brow is done its node is switched off, and Used
 * sends the brush home and then on to the next tool.
 */
#include "tools/hairstyle/hairbrush.h"

#include "core/audio/source_base.h"
#include "engine/scene/schema.h"

namespace tools {
namespace {

using namespace core;

constexpr int kRubs = 2;

}  // namespace

void Hairbrush::Describe(Schema<Hairbrush>& schema) {
    schema.Extends<SpotTool>();
    schema.Optional("straight", &Hairbrush::straight);
    schema.Optional("bend", &Hairbrush::bend);
}

void Hairbrush::Check(ContentCheck& check) const {
    SpotTool::Check(check);
    check.Require(leftHandDot || rightHandDot, "the brush needs a hand dot");
    // The skeleton may be absent, so it is tested before its brows, which OnReset puts into the
    // triggers.
    const Ref<CharacterSkeleton> skeleton = FindSkeleton();
    check.Require(skeleton && skeleton->eyebrow_left && skeleton->eyebrow_right,
                  "the brush needs eyebrow_left and eyebrow_right");
}

void Hairbrush::ChangeSprite(bool str) {
    SetActiveIfSet(straight, str);
    SetActiveIfSet(bend, !str);
}

void Hairbrush::OnReset() {
    SpotTool::OnReset();
    Turn({});
    triggers = {Skeleton().eyebrow_left, Skeleton().eyebrow_right};
    ChangeSprite(true);
}

void Hairbrush::StateOnReady() {
    SpotTool::StateOnReady();
    SnapHome(Hand::Right);
    KeepPointing();
}

void Hairbrush::StateOnMoving() {
    // Moving is also entered on the way back from a brow: the brush is in the hand already, so it
    // only needs pointing again and must not be picked up twice.
    if (LeaveSpot()) {
        PointAtSpots();
        return;
    }
    SpotTool::StateOnMoving();
    // In hand, the brush is pointed to the first brow still bristly, and each of them is framed.
    const auto slant = [this] {
        ChangeSprite(false);
        Turn(kSlant);
        PointAtSpots();
    };
    PickUp(Hand::Right, rightHandDot, false, {this, slant});
}

void Hairbrush::StateOnUsing() {
    StopPointing({triggerTrans});
    Start(WaitTime());
}

void Hairbrush::PlayDabSound() {
    SourceBase::instance->PlayingAudioClip(SourceBase::instance->Rub, kRubs);
}

Routine Hairbrush::LeaveMark() {
    Skeleton().ShowStarEffect(triggerTrans->Position());
    // The star is placed first, at the brow's position, and then the brow is switched off.
    triggerTrans->SetActive(false);
    co_await Seconds(kDabSeconds);
}

void Hairbrush::StateOnUsed() {
    SpotTool::StateOnUsed();
    StopPointing({Skeleton().eyebrow_left, Skeleton().eyebrow_right});
    GlideHome(rightHandDot ? Hand::Right : Hand::Left, {this, StartNextTool});
}

}  // namespace tools
