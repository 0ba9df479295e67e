#pragma once

#include <functional>
#include <optional>

#include "engine/scene/node.h"

namespace engine {

/// Where a widget's node ends up on the screen, with what its ancestors impose on it.
struct Placement {
    /// That of a node under a `Canvas`; nothing for any other node.
    static std::optional<Placement> Of(const Node& node);

    /// That of a child of the node that this one belongs to.
    Placement Child(const Node& child) const;
    /// Visits `node`, which this placement belongs to, and its active descendants, in drawing order.
    void Walk(Node& node, const std::function<void(Node&, const Placement&)>& visit) const;

    std::optional<Vec2> ToLocal(Vec2 screenPoint) const;
    bool Contains(Vec2 screenPoint) const;
    /// The upright pixels round a local rectangle.
    Rect OnScreen(const Rect& local) const;

    Transform toScreen;
    /// The node's rectangle about its pivot.
    Rect rect;
    /// Pixels for each unit of the canvas, whatever the nodes' own scales: the size at which text is rasterised.
    float pixelScale = 1;
    float alpha = 1;
    std::optional<Rect> clip{};
};

}  // namespace engine
