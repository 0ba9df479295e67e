#pragma once

#include <span>
#include <vector>

#include "engine/animation/animatable.h"
#include "engine/graphics/renderer.h"
#include "engine/ui/placement.h"

namespace engine {

/// Changes the corners of the graphic on its node just before they are drawn. They are in the node's own space.
class MeshEffect : public Component {
public:
    virtual void Modify(std::span<Vertex> vertices) = 0;
};

/// A widget that shows something in its node's rectangle. A node has at most one.
class Graphic : public Component, public Colored {
public:
    static void Describe(Schema<Graphic>& schema);
    /// Draws the graphics of `root` and of its active descendants.
    static void DrawTree(Renderer& renderer, Node& root, const Placement& placement);

    Color GetColor() const override { return color; }
    void SetColor(const Color& value) override { color = value; }

    /// The size that it takes unless a `Box` gives another.
    virtual std::optional<Vec2> NaturalSize() const { return std::nullopt; }
    /// Whether a touch there is on this graphic.
    virtual bool IsHit(Vec2 screenPoint, const Placement& placement) const { return placement.Contains(screenPoint); }

    Color color;
    /// Keeps touches from what lies beneath. A control's graphic always does.
    bool blocksTouch = false;

protected:
    /// Four corners for each rectangle.
    using Quads = std::vector<Vertex>;

    static void AddQuad(Quads& quads, const Rect& place, const Rect& uv, const Color& color);
    static void DrawQuads(Renderer& renderer, const Placement& placement, Texture* texture, Quads quads);
    Quads WithEffects(Quads quads) const;

private:
    virtual void Draw(Renderer& renderer, const Placement& placement) = 0;
};

}  // namespace engine
