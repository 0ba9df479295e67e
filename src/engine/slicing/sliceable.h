#pragma once

#include "engine/scene/node.h"
#include "engine/slicing/cut_map.h"

namespace engine {

/// Lets the upright sprite on its node be cut, while it is enabled. A cut gives the sprite a texture of its own, so
/// whatever shared the old one stays whole.
class Sliceable final : public Component {
public:
    static void Describe(Schema<Sliceable>& schema);
    void Check(ContentCheck& check) const override;

    /// Cuts the sprites as one thing, held by the first one's root. What comes loose falls, fades and is destroyed.
    static void Cut(const Refs<Sliceable>& stack, std::span<const Vec2> path);

private:
    void Drop(CutMap::Offcut offcut);

    /// Whatever is joined to the disc of `rootRadius` around this node stays.
    Ref<Node> root;
    float rootRadius = 1;
};

}  // namespace engine
