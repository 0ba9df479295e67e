#pragma once

#include <vector>

#include "engine/base/color.h"

namespace engine {

class Camera;
class Drawable;
class Node;
class Overlay;
class Renderer;

/// Everything that takes part in a frame of the running world, in the order in which it is drawn: active nodes,
/// running components, the tints above them multiplied down.
class DrawList {
public:
    struct Item {
        Drawable* drawable;
        float z;
        Color tint;
    };

    DrawList();

    void Draw(Renderer& renderer, const Camera& camera) const;

    /// By layer, then order, then z (far first), then document order. A camera draws those up to its front layer.
    const std::vector<Item>& Items() const { return items_; }

    std::vector<const Camera*> targetCameras;
    /// By ascending sorting order.
    std::vector<Overlay*> overlays;

private:
    void Collect(const Node& node, Color tint);

    std::vector<Item> items_;
};

/// Draws what one camera sees, into its target or onto the screen.
void DrawCamera(Renderer& renderer, const Camera& camera);

/// Draws a whole frame of the running world: the cameras that have a target, the main camera, then the overlays.
void DrawWorld(Renderer& renderer);

}  // namespace engine
