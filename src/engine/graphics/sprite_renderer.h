#pragma once

#include <memory>

#include "engine/animation/animatable.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/sprite.h"

namespace engine {

/// Draws a sprite whose own space `toPixels` maps to the picture, unless it is clear or out of sight.
void DrawSprite(Renderer& renderer, const View& view, const Sprite& sprite, const Transform& toPixels, Color color);

/// Shows a sprite with its pivot on the node.
class SpriteRenderer final : public Drawable, public Colored, public SpriteHolder, public Ordered {
public:
    static void Describe(Schema<SpriteRenderer>& schema);

    /// The upright rectangle of the world that holds the sprite.
    Rect Bounds() const;

    void Draw(Renderer& renderer, const View& view) override;
    Color GetColor() const override { return color; }
    void SetColor(const Color& value) override { color = value; }
    const std::shared_ptr<Sprite>& GetSprite() const override { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> value) override { sprite = std::move(value); }
    int GetOrder() const override { return order; }
    void SetOrder(int value) override { order = value; }

    std::shared_ptr<Sprite> sprite;
    Color color;
};

}  // namespace engine
