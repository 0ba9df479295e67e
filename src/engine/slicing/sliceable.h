#pragma once

#include <memory>

#include "engine/scene/node.h"
#include "engine/slicing/cut_map.h"

namespace engine {

struct Sprite;
class Texture;

/// Lets the upright sprite on its node be cut, while it is enabled. Once enabled, the sprite has a texture of its own,
/// which cuts change in place, and whatever shared the old one stays whole.
class Sliceable final : public Component {
public:
    static void Describe(Schema<Sliceable>& schema);
    void Check(ContentCheck& check) const override;
    void OnEnable() override;

    /// Cuts the sprites as one thing, held by the first one's root. What comes loose falls, fades and is destroyed.
    /// Says whether anything came loose.
    static bool Cut(const Refs<Sliceable>& stack, std::span<const Vec2> path);

private:
    Texture& OwnPicture();
    /// Lets a piece fall, its texels halved `reduction` times over.
    void Drop(CutMap::Offcut offcut, int reduction);

    std::weak_ptr<const Sprite> own_;

    /// Whatever is joined to the disc of `rootRadius` around this node stays.
    Ref<Node> root;
    float rootRadius = 1;
};

}  // namespace engine
