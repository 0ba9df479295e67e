/*
 * Draws a tree of graphics in walking order and gives them the shared steps from rectangles to
 * triangles. A graphic collects corners with `AddQuad`, may pass them through `WithEffects`, and
 * hands them to `DrawQuads`, which alone applies the placement. Effects must come before that
 * step, while the corners are still in the node's own space.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/schema.h"

namespace engine {

void Graphic::Describe(Schema<Graphic>& schema) {
    schema.Optional("color", &Graphic::color);
    schema.Optional("blocksTouch", &Graphic::blocksTouch);
}

void Graphic::DrawTree(Renderer& renderer, Node& root, const Placement& placement) {
    std::optional<Rect> clip;
    placement.Walk(root, [&](const Node& node, const Placement& placed) {
        const Ref<Graphic> graphic = node.Get<Graphic>();
        if (!graphic || !graphic->IsEnabled() || graphic->color.a * placed.alpha <= 0) return;
        // `clip` mirrors what the renderer was last given. Once one is set, the next graphic must
        // replace or lift it, or it would be cut by a mask that isn't its own.
        if (clip || placed.clip) renderer.SetClip(clip = placed.clip);
        graphic->Guard([&] { graphic->Draw(renderer, placed); });
    });
    if (clip) renderer.SetClip(std::nullopt);
}

void Graphic::AddQuad(Quads& quads, const Rect& place, const Rect& uv, const Color& color) {
    quads.push_back({place.min, uv.min, color});
    quads.push_back({{place.max.x, place.min.y}, {uv.max.x, uv.min.y}, color});
    quads.push_back({place.max, uv.max, color});
    quads.push_back({{place.min.x, place.max.y}, {uv.min.x, uv.max.y}, color});
}

void Graphic::DrawQuads(Renderer& renderer, const Placement& placement, Texture* texture, Quads quads) {
    if (quads.empty()) return;
    for (Vertex& vertex : quads) {
        vertex.position = placement.toScreen.Point(vertex.position);
        vertex.color.a *= placement.alpha;
    }
    std::vector<int> indices;
    for (int first = 0; first < std::ssize(quads); first += 4) {
        // Two triangles share the diagonal from corner 0 to 2; the second rectangle gives 4 5 6
        // and 4 6 7.
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
    }
    renderer.Draw(texture, quads, indices);
}

Graphic::Quads Graphic::WithEffects(Quads quads) const {
    for (const auto& component : GetNode().Components()) {
        auto* effect = dynamic_cast<MeshEffect*>(component.get());
        if (effect != nullptr && effect->IsEnabled()) effect->Modify(quads);
    }
    return quads;
}

}  // namespace engine
