#pragma once

#include "engine/ui/graphic.h"
#include "engine/vocabulary.h"

namespace core {

/// Shades the graphic on its node from bottom to top. A colour or alpha tween on the node steers the colours.
class XGradient final : public MeshEffect {
public:
    static void Describe(Schema<XGradient>& schema);

    void Modify(std::span<Vertex> vertices) override;

    Color topColor = kWhite;
    Color bottomColor{0, 0, 0, 1};
};

}  // namespace core
