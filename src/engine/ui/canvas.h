#pragma once

#include "engine/graphics/drawable.h"
#include "engine/graphics/renderer.h"
#include "engine/ui/placement.h"

namespace engine {

/// Draws the widgets below it over the world, and offers them each press. Canvases don't nest.
///
/// Its rectangle is the screen, in units that make it at least `kReferenceSize` both ways.
class Canvas final : public Overlay {
public:
    static constexpr Vec2 kReferenceSize{1080, 1920};

    static void Describe(Schema<Canvas>& schema);
    static Placement ScreenPlacement();

    void Draw(Renderer& renderer) override;

private:
    void OnCreate() override;
};

}  // namespace engine
