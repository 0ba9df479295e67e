#pragma once

#include "engine/graphics/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

/// A sprite stretched over the rectangle, its borders kept at their size; with no sprite, a plain colour.
class Image : public Graphic, public SpriteHolder {
public:
    static void Describe(Schema<Image>& schema);

    const std::shared_ptr<Sprite>& GetSprite() const override { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> value) override { sprite = std::move(value); }
    std::optional<Vec2> NaturalSize() const override;
    Rect FilledPart(const Rect& rect) const;

    std::shared_ptr<Sprite> sprite;
    /// The share that shows, from the left.
    float fillAmount = 1;
    /// Fits the sprite into the rectangle instead of stretching it.
    bool keepAspect = false;

private:
    void Draw(Renderer& renderer, const Placement& placement) override;
};

/// A whole texture over the rectangle, such as what a camera has drawn.
class RawImage final : public Graphic {
public:
    static void Describe(Schema<RawImage>& schema);

    std::shared_ptr<Texture> texture;

private:
    void Draw(Renderer& renderer, const Placement& placement) override;
};

}  // namespace engine
