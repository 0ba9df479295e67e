#pragma once

#include "engine/graphics/drawable.h"

namespace engine {

/// Draws the widgets on and below its node in the world, 100 of their units to one. They take no touches.
class WorldCanvas final : public Drawable {
public:
    void Draw(Renderer& renderer, const View& view) override;
};

}  // namespace engine
