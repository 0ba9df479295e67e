#pragma once

#include <memory>

#include "engine/graphics/drawable.h"

namespace engine {

class Reader;
class Texture;

/// A texture for a camera to draw into. Content writes it as `[width, height]`.
struct RenderTexture {
    void Read(const Value& value, Reader& reader);

    std::shared_ptr<Texture> texture;
};

/// An upright orthographic view, centred on its node.
class Camera final : public Component {
public:
    static void Describe(Schema<Camera>& schema);
    /// The camera that draws the screen: the last one to be enabled with `main` set.
    static Ref<Camera> Main();

    View GetView() const;
    Vec2 WorldToScreen(Vec2 point) const { return GetView().toPixels.Point(point); }
    Vec2 ScreenToWorld(Vec2 point) const;

    /// Half the height that it sees.
    float size = 5;
    Color background;
    /// Without `main` it draws only into `target`.
    bool main = true;
    RenderTexture target;
    /// It sees no layer in front of this one.
    SortingLayer frontLayer = SortingLayer::UI;
    /// The lens that camera tweens blend. An orthographic view looks the same whatever these are.
    float fieldOfView = 60;
    float nearClip = 0.3F;
    float farClip = 1000;

private:
    void OnEnable() override;
};

}  // namespace engine
