/*
 * Maps between world units and pixels for the screen or a texture, and keeps the main camera in
 * one global slot, which a camera with `main` set takes over when enabled. The view is worked out
 * anew at each call, so it follows the node, the size and the target.
 */
#include "engine/graphics/camera.h"

#include "engine/graphics/texture.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"

namespace engine {
namespace {

struct MainCamera {
    Ref<Camera> camera;
};

}  // namespace

void RenderTexture::Read(const Value& value, Reader& /*reader*/) {
    Vec2 size;
    ReadPlain(size, value);
    if (size.x < 1 || size.y < 1) value.Fail("a render texture needs a width and a height");
    texture = Texture::MakeTarget(static_cast<int>(size.x), static_cast<int>(size.y));
}

void Camera::Describe(Schema<Camera>& schema) {
    schema.Optional("size", &Camera::size);
    schema.Optional("background", &Camera::background);
    schema.Optional("main", &Camera::main);
    schema.Optional("target", &Camera::target);
    schema.Optional("frontLayer", &Camera::frontLayer);
    schema.Optional("fieldOfView", &Camera::fieldOfView);
    schema.Optional("nearClip", &Camera::nearClip);
    schema.Optional("farClip", &Camera::farClip);
}

Ref<Camera> Camera::Main() {
    // This may be a camera that is not running, which `DrawWorld` checks before it draws.
    return Global<MainCamera>().camera;
}

void Camera::OnEnable() {
    if (main) Global<MainCamera>().camera = this;
}

View Camera::GetView() const {
    const Vec2 pixels = target.texture ? target.texture->Size() : Global<Screen>().size;
    // `size` is half the height: 5 on a target 1080 pixels high gives 108 pixels per unit.
    const float pixelsPerUnit = pixels.y / (2 * size);
    const Vec2 origin = pixels / 2.0F - Vec2(GetNode().Position()) * pixelsPerUnit;
    return {{{pixelsPerUnit, 0, 0}, {0, pixelsPerUnit, 0}, {0, 0, 1}, {origin, 0}}, {{0, 0}, pixels}, kWhite};
}

Vec2 Camera::ScreenToWorld(Vec2 point) const {
    const Transform toPixels = GetView().toPixels;
    // One division serves both axes, which share a scale.
    return (point - Vec2(toPixels.origin)) / toPixels.x.x;
}

}  // namespace engine
