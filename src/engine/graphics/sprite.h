#pragma once

#include <memory>
#include <string>

#include "engine/base/math.h"
#include "engine/graphics/texture.h"

namespace engine {

/// A texture with a place and a size in the world. Shared, and never changed once made.
struct Sprite {
    static constexpr bool kDrawnInSheets = true;

    /// The edges, in texels, that keep their size when a widget stretches the sprite.
    struct Border {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    /// For `Assets::Load<Sprite>(name)`.
    static std::shared_ptr<Sprite> Load(Assets& assets, const std::string& name);

    /// A sprite over the whole of `texture`. The pivot runs from (0, 0), bottom left, to (1, 1).
    static std::shared_ptr<Sprite> Over(std::shared_ptr<Texture> texture, Vec2 pivot = {0.5F, 0.5F});

    float TexelsPerUnit() const { return kTexelsPerUnit * density; }

    /// Its size in units.
    Vec2 Size() const { return Vec2(texture->Size()) / TexelsPerUnit(); }

    /// The rectangle that it covers, in units from its pivot.
    Rect Bounds() const;

    /// Converts between texels from the bottom left corner and units from the pivot.
    Vec2 TexelToLocal(Vec2 texel) const { return (texel - pivot) / TexelsPerUnit(); }
    Vec2 LocalToTexel(Vec2 local) const { return local * TexelsPerUnit() + pivot; }

    std::string name;  ///< In the pack: "tools/wipe/packet".
    std::shared_ptr<Texture> texture;
    Vec2 pivot{0.0F};   ///< In texels from the bottom left corner.
    float density = 1;  ///< Texels for each pixel of the drawing.
    Border border;
};

}  // namespace engine
