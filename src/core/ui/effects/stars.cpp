/*
 * Runs two star effects as routines. In the first, Launch releases the stars in list order, each
 * with its own Fly, and finally hides the node, whereupon OnDisable stops what still runs and
 * restores the places. In the second, every twinkle has an endless routine that keeps switching it
 * on.
 */
#include "core/ui/effects/stars.h"

#include "engine/scene/schema.h"

namespace core {
namespace {

constexpr float kLongestLaunchGap = 0.5F;
constexpr float kSecondsAfterLastStar = 3;
constexpr float kRiseSpeed = 1;

constexpr float kFirstTwinkleWait = 1;
constexpr float kTwinkleDelayStep = 0.5F;
constexpr int kMostDelaySteps = 4;
constexpr float kShortestTwinkleGap = 3;
constexpr float kLongestTwinkleGap = 5;

}  // namespace

void FlayStar::Describe(Schema<FlayStar>& schema) {
    schema.Required("Stars", &FlayStar::Stars);
}

/// Hiding the node ends the flights, so a star still on its way is put back here.
void FlayStar::OnDisable() {
    StopRoutines();
    // Launch fills starts_ in the order of Stars, so equal indices belong together. The list is
    // shorter than Stars when the node was hidden during the launch.
    for (std::size_t i = 0; i < starts_.size(); ++i) {
        if (Stars[i]) Stars[i]->SetLocalPosition(starts_[i]);
    }
    // The next launch appends from index 0 again.
    starts_.clear();
}

Routine FlayStar::Launch() {
    for (std::size_t i = 0; i < Stars.size(); ++i) {
        co_await Seconds(Global<Random>().Float(0, kLongestLaunchGap));
        // Must be stored before Fly starts, which reads it at the end of the flight.
        starts_.push_back(Stars[i]->LocalPosition());
        Stars[i]->SetActive(true);
        Start(Fly(i));
    }
    co_await Seconds(kSecondsAfterLastStar);
    // Leads to OnDisable, which stops this routine too, so nothing may follow.
    GetNode().SetActive(false);
}

Routine FlayStar::Fly(std::size_t star) {
    const Ref<Node> node = Stars[star];
    co_await FixedStep();
    // Switching the star off ends its flight and sends it back to its start.
    while (node->IsActive()) {
        node->SetPosition(node->Position() + Vec3(0, kRiseSpeed * DeltaTime(), 0));
        co_await FixedStep();
    }
    node->SetLocalPosition(starts_[star]);
}

void StarEffect::Describe(Schema<StarEffect>& schema) {
    schema.Required("effectAni", &StarEffect::effectAni);
    schema.Method("ShowEffect", &StarEffect::ShowEffect);
}

void StarEffect::ShowEffect() {
    for (const Ref<Node>& twinkle : effectAni) {
        // Three delay steps, for example, make 1.5 seconds, and the twinkle first shows after 1 +
        // 1.5 = 2.5.
        Start(Twinkle(twinkle, kTwinkleDelayStep * static_cast<float>(Global<Random>().Int(0, kMostDelaySteps))));
    }
}

Routine StarEffect::Twinkle(Ref<Node> twinkle, float delay) {
    co_await Seconds(kFirstTwinkleWait + delay);
    while (true) {
        twinkle->SetActive(true);
        co_await Seconds(Global<Random>().Float(kShortestTwinkleGap, kLongestTwinkleGap));
    }
}

}  // namespace core
