/*
 * Turns points into a band of quads. Draw thins the points to real corners, rounds those into a
 * path and measures it to find how often the sprite repeats. It then walks the path, carrying the
 * texture position u from segment to segment. Nothing is kept between draws, so changed points
 * show in the next.
 */
#include "engine/graphics/line_renderer.h"

#include "engine/graphics/renderer.h"
#include "engine/scene/schema.h"

namespace engine {
namespace {

constexpr float kSamePoint = 1e-3F;
constexpr int kCornerSteps = 6;

// Corners drops near-equal points first, because a step of no length cannot be normalised. The
// threshold is a cosine: bends under about 0.8 degrees count as straight, a turn straight back
// does not.
bool RunsStraight(Vec2 before, Vec2 point, Vec2 after) {
    constexpr float kStraight = 0.9999F;
    return glm::dot(glm::normalize(point - before), glm::normalize(after - point)) > kStraight;
}

/// The points at which the line turns or ends.
std::vector<Vec2> Corners(const std::vector<Vec3>& points) {
    std::vector<Vec2> corners;
    for (const Vec2 point : points) {
        if (!corners.empty() && Distance(corners.back(), point) < kSamePoint) continue;
        if (corners.size() > 1 && RunsStraight(corners.end()[-2], corners.back(), point)) corners.pop_back();
        corners.push_back(point);
    }
    return corners;
}

std::vector<Vec2> RoundedPath(std::vector<Vec2> corners, bool loop, float radius) {
    // The loop is closed below by repeating its first point, which makes a last corner on top of
    // it, or on the straight way to it, redundant.
    if (loop && corners.size() > 2 &&
        (Distance(corners.back(), corners[0]) < kSamePoint ||
         RunsStraight(corners.end()[-2], corners.back(), corners[0]))) {
        corners.pop_back();
    }
    std::vector<Vec2> path;
    for (std::size_t i = 0, count = corners.size(); i < count; ++i) {
        const Vec2 corner = corners[i];
        if (radius <= 0 || (!loop && (i == 0 || i + 1 == count))) {
            path.push_back(corner);
            continue;
        }
        // Less than half, so the curves at an edge's two ends cannot meet: radius 2 on an edge of
        // 1 takes 0.45 from each.
        constexpr float kMostOfEdge = 0.45F;
        const auto towards = [&](Vec2 p) {
            return MoveTowards(corner, p, std::min(radius, Distance(corner, p) * kMostOfEdge));
        };
        const Vec2 from = towards(corners[(i + count - 1) % count]);
        const Vec2 to = towards(corners[(i + 1) % count]);
        for (int step = 0; step <= kCornerSteps; ++step) {
            const float t = static_cast<float>(step) / kCornerSteps;
            path.push_back(Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t));
        }
    }
    if (loop) path.push_back(path.front());
    return path;
}

// Turns the summed unit directions of the two neighbouring segments a quarter anticlockwise; an
// end of the path counts its one segment twice. The floors on the divisors keep exact reversals
// from dividing by zero.
Vec2 NormalAt(const std::vector<Vec2>& path, std::size_t i) {
    const auto direction = [&](std::size_t from) {
        const Vec2 step = path[from + 1] - path[from];
        return step / std::max(glm::length(step), kSamePoint);
    };
    const Vec2 along = direction(i == 0 ? 0 : i - 1) + direction(std::min(i, path.size() - 2));
    return Vec2(-along.y, along.x) / std::max(glm::length(along), kSamePoint);
}

}  // namespace

void LineRenderer::Describe(Schema<LineRenderer>& schema) {
    schema.Extends<Drawable>();
    schema.Optional("points", &LineRenderer::points);
    schema.Optional("loop", &LineRenderer::loop);
    schema.Optional("width", &LineRenderer::width);
    schema.Optional("cornerRadius", &LineRenderer::cornerRadius);
    schema.Optional("color", &LineRenderer::color);
    schema.Optional("sprite", &LineRenderer::sprite);
}

void LineRenderer::Draw(Renderer& renderer, const View& view) {
    const std::vector<Vec2> corners = Corners(points);
    if (corners.size() < 2 || width <= 0) return;
    const std::vector<Vec2> path = RoundedPath(corners, loop, cornerRadius);

    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) length += Distance(path[i - 1], path[i]);
    // A repeat is as long as the width times the sprite's aspect: width 0.5 and a 2 by 1 sprite
    // give 1, so length 3.4 holds 3.4 repeats, or 3 in a loop.
    float repeats = sprite ? length / (width * sprite->Size().x / sprite->Size().y) : 1;
    // A whole number of repeats leaves a loop no seam.
    if (loop) repeats = std::max(1.0F, std::round(repeats));

    float u = offset - std::floor(offset);
    for (std::size_t i = 1; i < path.size(); ++i) {
        const float span = Distance(path[i - 1], path[i]) / length * repeats;
        const auto vertex = [&](float t, float uHere, float v) {
            const Vec2 across = Lerp(NormalAt(path, i - 1), NormalAt(path, i), t) * width * (v - 0.5F);
            return Vertex{view.toPixels.Point(Lerp(path[i - 1], path[i], t) + across), {uHere, v}, color * view.tint};
        };
        // Textures don't wrap, so a stretch is cut wherever the pattern starts again.
        for (float done = 0; span - done > kSamePoint;) {
            const float piece = std::min(span - done, 1 - u);
            const float from = done / span;
            const float to = (done + piece) / span;
            const std::array quad{vertex(from, u, 0), vertex(to, u + piece, 0), vertex(to, u + piece, 1),
                                  vertex(from, u, 1)};
            renderer.DrawQuad(sprite ? sprite->texture.get() : nullptr, quad);
            done += piece;
            // A u left at 1 would make the next piece empty and the loop endless.
            u = u + piece > 1 - kSamePoint ? 0 : u + piece;
        }
    }
}

}  // namespace engine
