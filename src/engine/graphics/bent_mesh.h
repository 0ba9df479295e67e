#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/geometry/spline_path.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/sprite.h"

namespace engine {

/// A smooth path through points in its node's space.
class Spline final : public Component {
public:
    static void Describe(Schema<Spline>& schema);

    SplinePath& Path();
    void Check(ContentCheck& check) const override;

private:
    std::vector<Vec2> points;
    std::optional<SplinePath> path_;
};

/// A sprite stretched from left to right over a stretch of a spline, and as wide as the spline's scale says.
class BentMesh final : public Drawable {
public:
    void Draw(Renderer& renderer, const View& view) override;

    Ref<Spline> spline;
    std::shared_ptr<Sprite> sprite;
    /// In units, at a scale of 1.
    float width = 1;
    /// The distances along the spline at which it begins and ends.
    Vec2 interval{};
};

}  // namespace engine
