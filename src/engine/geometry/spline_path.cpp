/*
 * Runs a smooth curve through the points and finds places on it by distance. The constructor
 * measures chords between even parameter steps and stores their running sum, which `At` searches
 * to turn a distance back into a curve and parameter for `OnCurve`. Lengths are therefore sums of
 * chords, not exact arc lengths.
 */
#include "engine/geometry/spline_path.h"

#include "engine/base/errors.h"

namespace engine {
namespace {

constexpr std::size_t kStepsPerCurve = 16;

}  // namespace

SplinePath::SplinePath(const std::vector<Vec2>& points) : distances_{0} {
    if (points.size() < 2) throw Fault("a spline needs two points or more");
    for (const Vec2 point : points) nodes_.push_back({.position = point});
    Vec2 last = points.front();
    for (std::size_t curve = 0; curve < CurveCount(); ++curve) {
        for (std::size_t step = 1; step <= kStepsPerCurve; ++step) {
            const Vec2 point = OnCurve(curve, static_cast<float>(step) / kStepsPerCurve).position;
            distances_.push_back(distances_.back() + Distance(last, point));
            last = point;
        }
    }
}

float SplinePath::CurveLength(std::size_t curve) const {
    return distances_.at((curve + 1) * kStepsPerCurve) - distances_.at(curve * kStepsPerCurve);
}

SplinePath::Sample SplinePath::At(float distance) const {
    // Leaving out the first and last entries keeps both `after` and the step before it in the
    // table, even for a distance outside the path. Three points give 33 entries, and step 20 lies
    // on curve 1 at (4 + within) / 16.
    const auto after = std::upper_bound(distances_.begin() + 1, distances_.end() - 1, distance);
    const auto step = static_cast<std::size_t>(after - distances_.begin()) - 1;
    const float stepLength = *after - distances_[step];
    const float within = stepLength > 0 ? Clamp01((distance - distances_[step]) / stepLength) : 0;
    return OnCurve(step / kStepsPerCurve, (static_cast<float>(step % kStepsPerCurve) + within) / kStepsPerCurve);
}

/// A Catmull-Rom curve: at each node the path runs parallel to the line between that node's neighbours.
SplinePath::Sample SplinePath::OnCurve(std::size_t curve, float t) const {
    const auto tangent = [&](std::size_t node) {
        const std::size_t before = node == 0 ? 0 : node - 1;
        const std::size_t after = std::min(node + 1, CurveCount());
        // The nodes are two apart inside the path but one apart at either end, where the node
        // stands in for its missing neighbour.
        return (nodes_[after].position - nodes_[before].position) / static_cast<float>(after - before);
    };
    const Knot& from = nodes_[curve];
    const Knot& to = nodes_[curve + 1];
    const Vec2 linear = tangent(curve);
    // Chosen so that t = 1 arrives at `to` with that node's tangent, which the next curve starts
    // from, so they join without a kink.
    const Vec2 cubic = linear + tangent(curve + 1) - 2.0F * (to.position - from.position);
    const Vec2 square = to.position - from.position - linear - cubic;
    const Vec2 velocity = linear + t * (2.0F * square + 3 * t * cubic);
    return {from.position + t * (linear + t * (square + t * cubic)),
            velocity == Vec2(0) ? Vec2(1, 0) : glm::normalize(velocity), Lerp(from.scale, to.scale, t)};
}

}  // namespace engine
