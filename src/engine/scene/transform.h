#pragma once

#include <optional>

#include "engine/base/math.h"

namespace engine {

/// A position, a turn and a scale. The turn is in degrees, applied about z, then x, then y.
struct Pose {
    Vec3 position{0};
    Vec3 rotation{0};
    Vec3 scale{1};
};

/// An affine map: where it sends the three axes and the origin.
struct Transform {
    Vec3 x{1, 0, 0};
    Vec3 y{0, 1, 0};
    Vec3 z{0, 0, 1};
    Vec3 origin{0};

    static Transform Of(const Pose& pose);

    Vec3 Direction(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    Vec3 Point(Vec3 p) const { return Direction(p) + origin; }
    Vec3 Point(Vec2 p) const { return x * p.x + y * p.y + origin; }
    Transform operator*(const Transform& inner) const {
        return {Direction(inner.x), Direction(inner.y), Direction(inner.z), Point(inner.origin)};
    }

    /// The upright rectangle around the image of `rect`, seen along z.
    Rect Cover(const Rect& rect) const;
    /// Nothing when a scale of 0 has flattened space.
    std::optional<Transform> Inverse() const;
    /// The nearest pose, with a mirror put on x. Nothing when a scale of 0 has flattened space.
    std::optional<Pose> ToPose() const;
};

}  // namespace engine
