/*
 * Tweens a camera's field of view, or a node's whole stance between two reference nodes. A stance
 * gathers the values of several components and has arithmetic, so the common tween base can blend
 * it like a single number. On a reset the reference nodes are read first, then the base takes over
 * the end points, and each step writes the blend to the node.
 */
#include "core/ui/effects/transform_tweens.h"

#include "engine/graphics/camera.h"
#include "engine/scene/schema.h"
#include "engine/ui/layout.h"

namespace core {

void XTweenFOV::SetValue() {
    // A missing camera is only logged; reading and writing then pass over it.
    if (!GetNode().Get<Camera>()) {
        LogWarning(GetNode().Name() + " is missing a Camera, Tween requires Camera component to do it's job.");
    }
    XTweenOf::SetValue();
}

float XTweenFOV::Present() const {
    const Ref<Camera> camera = GetNode().Get<Camera>();
    return camera ? camera->fieldOfView : value;
}

void XTweenFOV::ObjectType() {
    if (const Ref<Camera> camera = GetNode().Get<Camera>()) camera->fieldOfView = value;
}

Stance Stance::operator+(const Stance& other) const {
    return {position + other.position, rotation + other.rotation,     scale + other.scale,
            size + other.size,         background + other.background, lens + other.lens};
}

// Every part is scaled as plain numbers, rotation included: halfway from 350 to 10 is 180, not 0.
Stance Stance::operator*(float factor) const {
    return {position * factor, rotation * factor, scale * factor, size * factor, background * factor, lens * factor};
}

void XTweenTransform::Describe(Schema<XTweenTransform>& schema) {
    // Extends the timer directly and not XTweenOf, because "from" and "to" name nodes here, not
    // stances.
    schema.Extends<XTweener>();
    schema.Required("from", &XTweenTransform::fromObject_);
    schema.Required("to", &XTweenTransform::toObject_);
}

Stance XTweenTransform::StanceOf(const Node& node) {
    // Position and rotation are the world's, scale is the node's own; ObjectType writes them back
    // in the same terms.
    Stance stance{node.Position(), node.Rotation(), node.LocalScale()};
    if (const Ref<Box> box = node.Get<Box>()) stance.size = box->size;
    if (const Ref<Camera> camera = node.Get<Camera>()) {
        stance.background = camera->background;
        stance.lens = {camera->fieldOfView, camera->nearClip, camera->farClip};
    }
    return stance;
}

void XTweenTransform::SetValue() {
    // Both must be filled before the base copies from and to into the span it blends.
    SetFromValues();
    SetToValues();
    XTweenOf::SetValue();
}

void XTweenTransform::ObjectType() {
    Node& node = GetNode();
    node.SetPosition(value.position);
    node.SetRotation(value.rotation);
    node.SetLocalScale(value.scale);
    if (const Ref<Box> box = node.Get<Box>()) box->size = value.size;
}

void XTweenTransformCamera::SetValue() {
    if (!fromObject_->Get<Camera>()) LogWarning("Camera missing on " + fromObject_->Name());
    if (!toObject_->Get<Camera>()) LogWarning("Missing Camera on " + toObject_->Name());
    XTweenTransform::SetValue();
}

void XTweenTransformCamera::ObjectType() {
    XTweenTransform::ObjectType();
    const Ref<Camera> camera = GetNode().Get<Camera>();
    // A reference without a camera has a lens of zeros, which must not reach this camera.
    if (!camera || !fromObject_->Get<Camera>() || !toObject_->Get<Camera>()) return;
    camera->background = value.background;
    camera->fieldOfView = value.lens.x;
    camera->nearClip = value.lens.y;
    camera->farClip = value.lens.z;
}

}  // namespace core
