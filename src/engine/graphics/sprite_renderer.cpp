/*
 * Turns a sprite into one textured quad: its bounds in units are mapped to pixels, and one tinted
 * colour goes to all four corners.
 */
#include "engine/graphics/sprite_renderer.h"

#include "engine/graphics/renderer.h"
#include "engine/scene/schema.h"

namespace engine {

void DrawSprite(Renderer& renderer, const View& view, const Sprite& sprite, const Transform& toPixels, Color color) {
    color = color * view.tint;
    const Rect local = sprite.Bounds();
    // The tint is already multiplied in, so a view tinted fully clear skips the quad too.
    if (color.a <= 0 || !toPixels.Cover(local).Overlaps(view.pixels)) return;
    // The uv also places the corner: (1, 0) gives the bottom right of the bounds.
    const auto corner = [&](Vec2 uv) { return Vertex{toPixels.Point(local.min + local.Size() * uv), uv, color}; };
    const std::array corners{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
    renderer.DrawQuad(sprite.texture.get(), corners);
}

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
    schema.Extends<Drawable>();
    schema.Optional("sprite", &SpriteRenderer::sprite);
    schema.Optional("color", &SpriteRenderer::color);
}

Rect SpriteRenderer::Bounds() const {
    return GetNode().ToWorld().Cover(sprite ? sprite->Bounds() : Rect{});
}

void SpriteRenderer::Draw(Renderer& renderer, const View& view) {
    // The node's transform applies first, then the view's.
    if (sprite) DrawSprite(renderer, view, *sprite, view.toPixels * GetNode().ToWorld(), color);
}

}  // namespace engine
