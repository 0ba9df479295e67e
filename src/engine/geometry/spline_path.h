#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// A smooth path through ordered nodes: one cubic curve between each two, measured by distance along it.
class SplinePath {
public:
    struct Knot {
        Vec2 position{};
        Vec2 scale{1, 1};  ///< Of whatever is bent along the path, at this node: in depth, and across.
    };

    struct Sample {
        Vec2 position{};
        Vec2 direction{1, 0};
        Vec2 scale{1, 1};
    };

    /// At least two points.
    explicit SplinePath(const std::vector<Vec2>& points);

    const std::vector<Knot>& Nodes() const { return nodes_; }
    void SetScale(std::size_t node, Vec2 scale) { nodes_.at(node).scale = scale; }

    std::size_t CurveCount() const { return nodes_.size() - 1; }
    float CurveLength(std::size_t curve) const;
    float Length() const { return distances_.back(); }

    /// The path so far from its start; the nearer end if that is outside it.
    Sample At(float distance) const;

private:
    Sample OnCurve(std::size_t curve, float t) const;

    std::vector<Knot> nodes_;
    std::vector<float> distances_;  ///< From the start, at even steps of each curve's parameter.
};

}  // namespace engine
