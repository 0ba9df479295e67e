/*
 * Turns progress into an eased share, and a written name into an `Ease`. Each family supplies only
 * its `In` curve, running from 0 to 1, and `Eased` mirrors it to get `Out` and `InOut`. `Eased`
 * and `EaseNamed` both number the eases as family times three plus direction, so the two tables
 * and the enumeration must keep the same order.
 */
#include "engine/animation/ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Negative until t is about 0.63, lowest at about -0.1 near t = 0.42, and 1 at t = 1.
float Back(float t) {
    constexpr float kTenPercentOvershoot = 1.70158F;
    return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

float Expo(float t) {
    return (std::exp2(10 * t) - 1) / 1023;
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3F;
    return Expo(t) * std::cos((1 - t) * 2 * kPi / kPeriod);
}

/// Arcs of one parabola, each twice as wide as the last; only the rising half of the fourth is used.
float Bounce(float t) {
    // In 22nds, the arcs span 0 to 2, 2 to 6, 6 to 14 and 14 to 30, the last peaking at t = 1. At
    // t = 0.5 the third applies, with centre 10 and half width 4: (16 - 1) / 64 is about 0.23.
    float halfWidth = 1.0F / 22;
    float centre = halfWidth;
    for (int arc = 0; arc < 3 && t > centre + halfWidth; ++arc) {
        centre += 3 * halfWidth;
        halfWidth *= 2;
    }
    constexpr float kLastHalfWidth = 8.0F / 22;
    return (halfWidth * halfWidth - (t - centre) * (t - centre)) / (kLastHalfWidth * kLastHalfWidth);
}

/// A family of three eases, given by its `In` member.
struct Family {
    std::string_view name;
    float (*in)(float);
};

// Both in the order of the enumeration.
constexpr std::array<std::string_view, 3> kDirections{"In", "Out", "InOut"};
constexpr std::array kFamilies{
    Family{"Sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    Family{"Quad", [](float t) { return t * t; }},
    Family{"Cubic", [](float t) { return t * t * t; }},
    Family{"Expo", Expo},
    Family{"Back", Back},
    Family{"Elastic", Elastic},
    Family{"Bounce", Bounce},
};
constexpr auto kFirstInFamily = static_cast<std::size_t>(Ease::InSine);

std::optional<Ease> EaseNamed(std::string_view name) {
    if (name == "Linear") return Ease::Linear;
    if (name == "Step") return Ease::Step;
    std::size_t index = kFirstInFamily;
    for (const Family& family : kFamilies) {
        for (const std::string_view direction : kDirections) {
            if (name == std::string(direction).append(family.name)) return static_cast<Ease>(index);
            ++index;
        }
    }
    return std::nullopt;
}

}  // namespace

float Eased(Ease ease, float progress) {
    if (progress >= 1) return 1;
    if (progress <= 0 || ease == Ease::Step) return 0;
    if (ease == Ease::Linear) return progress;
    // `Linear` and `Step` have returned above, so this can't wrap below zero. `InOutSine` is 4,
    // which leaves 2: family 0, direction 2.
    const std::size_t index = static_cast<std::size_t>(ease) - kFirstInFamily;
    const auto in = kFamilies[index / kDirections.size()].in;
    switch (index % kDirections.size()) {
        case 0:
            return in(progress);
        case 1:
            return 1 - in(1 - progress);
        default:
            // Two half-size copies of the curve, the second turned about the middle. Quad at 0.75
            // gives 1 - 0.25 / 2 = 0.875.
            return progress < 0.5F ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
    }
}

void ReadPlain(Ease& out, const Value& name) {
    const std::optional<Ease> ease = EaseNamed(name.AsText());
    if (!ease) name.Fail("there is no ease '" + name.AsText() + "'");
    out = *ease;
}

}  // namespace engine
