/*
 * Tells whether a world or screen point falls on a shape: the point is taken into the node's
 * space, less the offset, and the subclass's `Holds` judges it from the centre.
 */
#include "engine/geometry/collider.h"

#include "engine/graphics/camera.h"
#include "engine/scene/schema.h"

namespace engine {

void Collider::Describe(Schema<Collider>& schema) {
    schema.Optional("offset", &Collider::offset);
}

bool Collider::Contains(Vec2 worldPoint) const {
    // Solved in the plane, since a shape turned about x or y is pressed where it is seen.
    const Transform& t = GetNode().ToWorld();
    // Only x and y of the axes count, so a box turned 60 degrees about y is pressed at half its
    // width. With no inverse, nothing is inside.
    const auto flat = Transform{{Vec2(t.x), 0}, {Vec2(t.y), 0}, {0, 0, 1}, t.origin}.Inverse();
    return flat && Holds(Vec2(flat->Point(worldPoint)) - offset);
}

std::optional<Hit> Collider::HitTest(Vec2 screenPoint) const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !Contains(camera->ScreenToWorld(screenPoint))) return std::nullopt;
    return Hit{GetNode(), false, -GetNode().Position().z};
}

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
    schema.Extends<Collider>();
    schema.Required("size", &BoxCollider::size);
}

void CircleCollider::Describe(Schema<CircleCollider>& schema) {
    schema.Extends<Collider>();
    schema.Required("radius", &CircleCollider::radius);
}

}  // namespace engine
