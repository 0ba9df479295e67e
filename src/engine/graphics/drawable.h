#pragma once

#include <array>
#include <cstdint>

#include "engine/base/color.h"
#include "engine/scene/node.h"

namespace engine {

class Renderer;

/// Back to front.
enum class SortingLayer : std::uint8_t { ground, Default, Tool, UI };

constexpr auto NamesOf(SortingLayer /*layer*/) {
    return std::array{"ground", "Default", "Tool", "UI"};
}

/// A camera's view of the world, for one picture.
struct View {
    /// From the world to the picture's pixels.
    Transform toPixels;
    Rect pixels;
    /// What the `Tint`s above the thing being drawn multiply its colour by.
    Color tint;
};

/// Something that cameras draw: by layer, then order, then z (far first), then document order.
class Drawable : public Component {
public:
    static void Describe(Schema<Drawable>& schema);

    virtual void Draw(Renderer& renderer, const View& view) = 0;

    SortingLayer layer = SortingLayer::Default;
    int order = 0;
};

/// Something drawn on the screen after the world, by ascending `sortingOrder`.
class Overlay : public Component {
public:
    virtual void Draw(Renderer& renderer) = 0;

    int sortingOrder = 0;
};

}  // namespace engine
