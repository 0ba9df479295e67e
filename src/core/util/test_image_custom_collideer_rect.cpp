#include "core/util/test_image_custom_collideer_rect.h"

#include "engine/scene/schema.h"

namespace core {

void TestImageCustomCollideerRect::Describe(Schema<TestImageCustomCollideerRect>& schema) {
    schema.Extends<Image>();
}

bool TestImageCustomCollideerRect::IsHit(Vec2 screenPoint, const Placement& placement) const {
    // The screen point is tested as it is, as a world point: the collider is placed in screen units.
    return Image::IsHit(screenPoint, placement) && (!collider_ || collider_->Contains(screenPoint));
}

}  // namespace core
