#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/texture.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/text/typeface.h"

namespace engine {

/// The glyphs of one layout, each drawn where it falls between the pixels, and packed into a texture.
struct GlyphSheet {
    struct Cell {
        int index;   ///< Of the character in the text.
        Rect place;  ///< In pixels from the layout's bottom left corner.
        Rect uv;
    };

    /// `scale` is pixels for each unit of the layout; `outline` is in units of the layout, 0 for none.
    GlyphSheet(const Typeface& typeface, const TextLayout& layout, float scale, float outline);

    float scale;
    std::vector<Cell> outlines;
    std::vector<Cell> fills;
    std::shared_ptr<Texture> texture;
};

}  // namespace engine
