#include "engine/ui/world_canvas.h"

#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

/// Text is rasterised at this many sizes for each doubling, so a zoom doesn't redraw it on every frame.
constexpr float kSizesPerDoubling = 4;

}  // namespace

void WorldCanvas::Draw(Renderer& renderer, const View& view) {
    Node& node = GetNode();
    const Transform toScreen = view.toPixels * node.ToWorld() * Transform::Of({.scale = Vec3(1 / kTexelsPerUnit)});
    const float scale = glm::length(Vec2(toScreen.y));
    const Placement placement{
        .toScreen = toScreen,
        .rect = Box::RectOf(node, Vec2(0)),
        .pixelScale = std::exp2(std::ceil(std::log2(scale) * kSizesPerDoubling) / kSizesPerDoubling),
        .alpha = view.tint.a};
    if (scale > 0 && placement.OnScreen(placement.rect).Overlaps(view.pixels)) {
        Graphic::DrawTree(renderer, node, placement);
    }
}

}  // namespace engine
