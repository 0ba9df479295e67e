/*
 * Recolours the vertices of a mesh by height, after taking over the present values of tweens on
 * the same node.
 */
#include "core/ui/effects/x_gradient.h"

#include "core/ui/effects/graphic_tweens.h"
#include "engine/scene/schema.h"

namespace core {

void XGradient::Describe(Schema<XGradient>& schema) {
    schema.Optional("topColor", &XGradient::topColor);
    schema.Optional("bottomColor", &XGradient::bottomColor);
}

void XGradient::Modify(std::span<Vertex> vertices) {
    // A colour tween steers the top only. The alpha tween comes second, so its alpha wins at both
    // ends.
    if (const auto tween = GetNode().Get<XTweenColor>()) topColor = tween->value;
    if (const auto tween = GetNode().Get<XTweenAlpha>()) topColor.a = bottomColor.a = tween->value;
    if (vertices.empty()) return;

    const auto [lowest, highest] = std::ranges::minmax(vertices, {}, [](const Vertex& v) { return v.position.y; });
    const float height = highest.position.y - lowest.position.y;
    // A flat mesh keeps its colours; its height would divide by zero.
    if (height <= 0) return;
    for (Vertex& vertex : vertices) {
        // With heights from 10 to 30, a vertex at 15 gets a quarter of the way to topColor.
        vertex.color = Lerp(bottomColor, topColor, (vertex.position.y - lowest.position.y) / height);
    }
}

}  // namespace core
