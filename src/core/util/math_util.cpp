/*
 * Angle arithmetic in degrees, a shuffle and the shortening of large numbers, all without state of
 * their own except for the shared random source.
 */
#include "core/util/math_util.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <numeric>

namespace core {
namespace {

constexpr float kPi = 3.1415927F;
constexpr float kDegreesPerRadian = 57.29578F;

struct Magnitude {
    double power;
    const char* suffix;
};

// Largest first, because ReadLongNumber takes the first entry that the number reaches.
constexpr std::array kMagnitudes{
    Magnitude{1e36, "hh"}, Magnitude{1e33, "gg"}, Magnitude{1e30, "ff"}, Magnitude{1e27, "ee"},
    Magnitude{1e24, "dd"}, Magnitude{1e21, "cc"}, Magnitude{1e18, "bb"}, Magnitude{1e15, "aa"},
    Magnitude{1e12, "T"},  Magnitude{1e9, "B"},   Magnitude{1e6, "M"},   Magnitude{1e3, "K"},
};

/// Into [0, 360).
float Wrapped(float angle) {
    // fmod keeps the sign, so -30 stays -30 and needs the full turn added to become 330.
    const float wrapped = std::fmod(angle, 360.0F);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

/// The upper half of the circle laid over the lower one.
float Folded(float angle) {
    return angle > 180 ? angle - 180 : angle;
}

std::string WithSeparators(long long whole) {
    const std::string digits = std::to_string(std::llabs(whole));
    std::string grouped = whole < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits left are a multiple of three: 1234567 gets one
        // before the 2 and one before the 5.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

}  // namespace

std::vector<int> MathUtil::RandomOrderElement(int numElement) {
    std::vector<int> order(static_cast<std::size_t>(std::max(numElement, 0)));
    std::iota(order.begin(), order.end(), 0);
    // Runs from the last place down to 1; place 0 could only be swapped with itself. A negative
    // count has become an empty list above.
    for (std::size_t i = order.size(); i-- > 1;) std::swap(order[i], order[Global<Random>().Index(i + 1)]);
    return order;
}

float MathUtil::AngleBetween2Vectors(Vec3 vec1, Vec3 vec2) {
    const float lengths = glm::length(vec1) * glm::length(vec2);
    if (lengths == 0) return 0;
    // Rounding can take the cosine of parallel vectors just past 1, where arccos has no value.
    return std::acos(std::clamp(glm::dot(vec1, vec2) / lengths, -1.0F, 1.0F)) * 180 / kPi;
}

float MathUtil::GetSmallAngle(float angle) {
    const float a = std::fmod(angle, 360.0F);
    // 270 gives 90, and 540 gives 180.
    return a > 180 ? 360 - a : a;
}

float MathUtil::ClampAngle(float angle, float min, float max) {
    angle = Wrapped(angle);
    min = Wrapped(min);
    max = Wrapped(max);
    // Across the halves of the circle the comparisons turn round.
    const bool angleAcross = (min > 180) != (angle > 180);
    // From here `min` holds the later of angle and lower limit. With limits -30 (330) and 30, an
    // angle of 350 has folded values 170 > 150 and replaces it; the last line then keeps 350. An
    // angle of 50 lies across, 50 < 150, replaces it too, and is cut to 30 at the end.
    if (angleAcross ? Folded(angle) < Folded(min) : Folded(angle) > Folded(min)) min = angle;
    const bool maxAcross = (min > 180) != (max > 180);
    return (maxAcross ? Folded(min) > Folded(max) : Folded(min) < Folded(max)) ? min : max;
}

Vec2 MathUtil::GetVectorFromAnotherVectorAndAngle(Vec2 base, float angle) {
    const float a = angle * kPi / 180;
    return {base.x * std::cos(a) + base.y * std::sin(a), base.y * std::cos(a) - base.x * std::sin(a)};
}

// A negative number reaches no entry, so -1234567 comes out in full as -1,234,567.
std::string MathUtil::ReadLongNumber(float number, bool isTime) {
    for (const Magnitude& magnitude : kMagnitudes) {
        if (number >= magnitude.power) return fmt::format("{:.2f}{}", number / magnitude.power, magnitude.suffix);
    }
    return isTime ? fmt::format("{:.2f}", number) : WithSeparators(static_cast<long long>(number));
}

float MathUtil::CalculateAngleBetweenTwoVectors(Vec3 vec1, Vec3 vec2) {
    const float from = std::atan2(vec1.y, vec1.x) * kDegreesPerRadian;
    const float to = std::atan2(vec2.y, vec2.x) * kDegreesPerRadian;
    float difference = std::fmod(to - from, 360.0F);
    if (difference > 180) difference -= 360;
    // From 170 to -170 the raw difference is -340, which becomes 20. Exactly -180 becomes 180, the
    // value that MovingAlongPath::Turn looks for.
    if (difference <= -180) difference += 360;
    return difference;
}

}  // namespace core
