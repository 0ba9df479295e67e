/*
 * Loops each hair through an eased drop and a jump back to its start, in an endless coroutine of
 * its own that begins after a random delay, so the hairs don't fall in step.
 */
#include "tools/makeup/eyebrow_effect.h"

#include "engine/scene/schema.h"

namespace tools {
namespace {

constexpr float kLongestDelay = 1.1F;
constexpr float kShortestFall = 0.6F;
constexpr float kLongestFall = 1.1F;
constexpr float kArrival = 0.5F;
constexpr float kFallRate = 0.5F;

}  // namespace

void EyebrowEffect::Describe(Schema<EyebrowEffect>& schema) {
    schema.Required("effectAni", &EyebrowEffect::effectAni);
}

void EyebrowEffect::ShowEffect() {
    for (std::size_t i = 0; i < effectAni.size(); ++i) {
        Node& hair = effectAni[i]->GetNode();
        // True only on the first showing, while starts_ grows along with i.
        if (i == starts_.size()) starts_.push_back(hair.LocalPosition());
        hair.SetLocalPosition(starts_[i]);
        Start(StartEffect(effectAni[i], Global<Random>().Float(0, kLongestDelay)));
    }
}

Routine EyebrowEffect::StartEffect(Ref<ClipPlayer> tran, float time) {
    co_await Seconds(time);
    tran->Play("EyebrowEffect");
    Node& hair = tran->GetNode();
    const Vec3 start = hair.LocalPosition();
    while (true) {
        const Vec3 target = start - Vec3(0, Global<Random>().Float(kShortestFall, kLongestFall), 0);
        // Each step covers a share of what is left, so the loop stops 0.5 short: a fall of 0.6
        // moves about 0.1, one of 1.1 about 0.6.
        while (Distance(hair.LocalPosition(), target) > kArrival) {
            hair.SetLocalPosition(Lerp(hair.LocalPosition(), target, kFixedStep * kFallRate));
            co_await FixedStep();
        }
        hair.SetLocalPosition(start);
        co_await FixedStep();
    }
}

}  // namespace tools
