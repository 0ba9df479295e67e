#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/drawable.h"
#include "engine/graphics/sprite.h"

namespace engine {

/// A band through points of the world. Its sprite repeats along it, in proportion to the band's width.
class LineRenderer final : public Drawable {
public:
    static void Describe(Schema<LineRenderer>& schema);

    void Draw(Renderer& renderer, const View& view) override;

    /// In the world, wherever the node stands.
    std::vector<Vec3> points;
    bool loop = false;
    float width = 0.1F;
    /// Corners are rounded off over this distance, where there is room.
    float cornerRadius = 0;
    Color color;
    /// Plain colour without one.
    std::shared_ptr<Sprite> sprite;
    /// How many repeats the pattern is shifted by.
    float offset = 0;
};

}  // namespace engine
