#pragma once

#include "engine/vocabulary.h"

/// Plain shapes with point tests.
namespace core::ScopeMonitoring {

struct Rectangle {
    Rectangle(Vec2 lt, Vec2 rt, Vec2 lb, Vec2 rb);
    /// The size of the first sprite on or below `tar`, unscaled, around `tar`. Without one it is zero and `succ` false.
    Rectangle(const Node& tar, bool& succ);

    /// Inside or on an edge.
    bool IsPointInRectangle(Vec2 target) const;

    Vec2 left_top_point{};
    Vec2 right_top_point{};
    Vec2 left_bottom_point{};
    Vec2 right_bottom_point{};
};

struct Circular {
    Circular(const Node& tag, float rad) : center_point(tag.Position()), radius(rad) {}

    bool IsPointInCircular(Vec2 point) const { return Distance(point, center_point) <= radius; }
    /// The point of the rim at an angle in radians.
    Vec2 Eval(float t) const { return center_point + radius * Vec2(std::cos(t), std::sin(t)); }

    Vec2 center_point;
    float radius;
};

struct Triangle {
    Vec2 vertex;
    Vec2 left_bottom_point;
    Vec2 right_bottom_point;
};

}  // namespace core::ScopeMonitoring
