/*
 * Sets the end points of the position tween, optionally shifted by the node's place.
 */
#include "core/ui/effects/shape_tweens.h"

#include "engine/scene/schema.h"

namespace core {

void XTweenPosition::Describe(Schema<XTweenPosition>& schema) {
    schema.Extends<XTweenOf>();
    schema.Optional("relativeToObject", &XTweenPosition::relativeToObject);
}

void XTweenPosition::SetValue() {
    value = Present();
    const Vec3 offset = relativeToObject ? GetNode().Position() : Vec3(0);
    // The fields from and to stay unshifted, so another reset doesn't add the offset twice.
    Span(from + offset, to + offset);
}

}  // namespace core
