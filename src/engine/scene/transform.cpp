/*
 * Converts between poses in degrees and affine maps, and inverts the maps. Both ways back first
 * test the signed volume that the three axes span: close to 0 there is nothing to undo, and below
 * 0 the map mirrors.
 */
#include "engine/scene/transform.h"

#include <glm/common.hpp>

namespace engine {
namespace {

constexpr float kFlat = 1e-12F;

float Volume(const Transform& t) {
    return glm::dot(t.x, glm::cross(t.y, t.z));
}

}  // namespace

Transform Transform::Of(const Pose& pose) {
    const Vec3 angle = pose.rotation * kRadiansPerDegree;
    const float sinZ = std::sin(angle.z);
    const float cosZ = std::cos(angle.z);
    Transform result{Vec3(cosZ, sinZ, 0) * pose.scale.x, Vec3(-sinZ, cosZ, 0) * pose.scale.y, Vec3(0, 0, pose.scale.z)};
    if (angle.x != 0 || angle.y != 0) {
        const float sinX = std::sin(angle.x);
        const float cosX = std::cos(angle.x);
        const float sinY = std::sin(angle.y);
        const float cosY = std::cos(angle.y);
        const Transform aboutX{{1, 0, 0}, {0, cosX, sinX}, {0, -sinX, cosX}};
        const Transform aboutY{{cosY, 0, -sinY}, {0, 1, 0}, {sinY, 0, cosY}};
        // The factor on the right acts first, so scale and the turn about z come before x, and y
        // is last.
        result = aboutY * aboutX * result;
    }
    result.origin = pose.position;
    return result;
}

Rect Transform::Cover(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // Each side adds up what both axes reach: a 2 by 2 square turned by 45 degrees covers about
    // 2.83 by 2.83.
    return Rect::Around(Point(rect.Centre()), glm::abs(Vec2(x)) * size.x + glm::abs(Vec2(y)) * size.y);
}

std::optional<Transform> Transform::Inverse() const {
    const float volume = Volume(*this);
    if (std::abs(volume) < kFlat) return std::nullopt;
    // These three are the rows of the inverse, and the braces below lay them out as columns.
    const Vec3 a = glm::cross(y, z) / volume;
    const Vec3 b = glm::cross(z, x) / volume;
    const Vec3 c = glm::cross(x, y) / volume;
    Transform inverse{{a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z}};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

std::optional<Pose> Transform::ToPose() const {
    const float volume = Volume(*this);
    if (std::abs(volume) < kFlat) return std::nullopt;
    const Vec3 scale{std::copysign(glm::length(x), volume), glm::length(y), glm::length(z)};
    const Vec3 forward = z / scale.z;
    // The turned z axis is (sinY cosX, -sinX, cosY cosX), and the y parts of the other two are
    // sinZ cosX and cosZ cosX. The clamp keeps a rounding error beyond 1 from giving NaN.
    const Vec3 angle{std::asin(std::clamp(-forward.y, -1.0F, 1.0F)), std::atan2(forward.x, forward.z),
                     std::atan2(x.y / scale.x, y.y / scale.y)};
    return Pose{origin, angle / kRadiansPerDegree, scale};
}

}  // namespace engine
