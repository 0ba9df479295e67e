/*
 * Holds a float colour for arithmetic and a byte colour for storage, with conversions both ways.
 * The operators treat alpha like the other channels and don't clamp, so sums may leave the range
 * until `ToByte` clamps them.
 */
#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace engine {

/// A colour with straight alpha, each channel from 0 to 1. White unless told otherwise.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
    Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
};

inline constexpr Color kWhite{};
// White, not black, so that a blend between this and `kWhite` changes only alpha.
inline constexpr Color kClear{1, 1, 1, 0};

/// A colour as textures store it.
struct Texel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Texel&) const = default;
};

inline std::uint8_t ToByte(float channel) {
    // The cast cuts off the fraction, so the added half rounds to the nearest: 0.5 becomes 128,
    // and 1 becomes 255.
    return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5F);
}

inline Texel ToTexel(const Color& c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

inline Color ToColor(Texel t) {
    return Color{static_cast<float>(t.r), static_cast<float>(t.g), static_cast<float>(t.b), static_cast<float>(t.a)} *
           (1.0F / 255);
}

}  // namespace engine
