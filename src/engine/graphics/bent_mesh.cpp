/*
 * Draws a sprite as a strip of quads along a spline, sampling the path at 25 even distances with a
 * vertex on each side. The path is built from the points at first use and kept.
 */
#include "engine/graphics/bent_mesh.h"

#include "engine/graphics/renderer.h"
#include "engine/scene/schema.h"

namespace engine {

void Spline::Describe(Schema<Spline>& schema) {
    schema.Required("points", &Spline::points);
}

void Spline::Check(ContentCheck& check) const {
    check.Require(points.size() >= 2, "a spline needs two points or more");
}

SplinePath& Spline::Path() {
    if (!path_) path_.emplace(points);
    return *path_;
}

void BentMesh::Draw(Renderer& renderer, const View& view) {
    constexpr int kSegments = 24;
    const Transform toPixels = view.toPixels * spline->GetNode().ToWorld();
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    for (int i = 0; i <= kSegments; ++i) {
        const float u = static_cast<float>(i) / kSegments;
        const SplinePath::Sample at = spline->Path().At(Lerp(interval.x, interval.y, u));
        // At a right angle to the path, on its left. A negative scale counts as 0, so the strip
        // narrows to a line instead of turning over.
        const Vec2 half = Vec2(-at.direction.y, at.direction.x) * (width * std::max(0.0F, at.scale.y) / 2);
        vertices.push_back({toPixels.Point(at.position - half), {u, 0}, view.tint});
        vertices.push_back({toPixels.Point(at.position + half), {u, 1}, view.tint});
        // Two triangles reach to the next pair of vertices: 0, 2, 3 and 0, 3, 1 for the first.
        if (i < kSegments) indices.insert(indices.end(), {2 * i, 2 * i + 2, 2 * i + 3, 2 * i, 2 * i + 3, 2 * i + 1});
    }
    renderer.Draw(sprite->texture.get(), vertices, indices);
}

}  // namespace engine
