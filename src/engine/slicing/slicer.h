#pragma once

#include <vector>

#include "engine/graphics/line_renderer.h"
#include "engine/scene/node.h"

namespace engine {

/// While it is enabled, records and shows a path that the finger draws, and cuts along it on demand.
class Slicer final : public Component {
public:
    /// A longer path stops growing, so that whatever travels along it comes to an end.
    static constexpr std::size_t kMostPoints = 300;

    static void Describe(Schema<Slicer>& schema);

    /// Cuts every running `Sliceable` along the path, forgets the path and clears `pause`. Says whether anything came
    /// loose.
    bool slicingComplex();

    /// A drawn path waits to be cut. No input is taken meanwhile.
    bool pause = false;
    /// The points of the path, without that of the press.
    std::vector<Vec2> complexPairs;
    /// Follows the finger while it draws.
    Ref<Node> pen;

private:
    void OnEnable() override { Forget(); }
    void OnDisable() override { Forget(); }
    void OnFrame() override;

    void Extend(Vec2 finger);
    void Forget();

    Ref<LineRenderer> line;
    float minVertexDistance = 0.3F;

    /// From the press on; empty while there is none.
    std::vector<Vec2> path_;
};

}  // namespace engine
