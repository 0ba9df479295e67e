#pragma once

#include <algorithm>
#include <cmath>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/ext/vector_int2.hpp>
#include <glm/geometric.hpp>
#include <numbers>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;

inline constexpr float kTexelsPerUnit = 100;
inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

inline float Clamp01(float t) {
    return std::clamp(t, 0.0F, 1.0F);
}

/// Never overshoots, so a factor such as `20 * dt` stays safe in a long frame.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

template <class T>
T MoveTowards(const T& from, const T& to, float maxStep) {
    const float gap = glm::distance(from, to);
    return gap <= maxStep ? to : from + (to - from) * (maxStep / gap);
}

/// Distance in the plane; a `Vec3` converts by dropping its z.
inline float Distance(Vec2 a, Vec2 b) {
    return glm::distance(a, b);
}

/// An upright rectangle, y up.
struct Rect {
    Vec2 min{};
    Vec2 max{};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0F, centre + size / 2.0F}; }
    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.0F; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
};

}  // namespace engine
