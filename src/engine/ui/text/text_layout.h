#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// How a text is to be set.
struct TextStyle {
    float size = 44;            ///< The height of an em.
    float minSize = 0;          ///< The text shrinks down to this to fit; 0 keeps `size`.
    float lineSpacing = 1.25F;  ///< In ems.
    bool wrap = true;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;

    bool operator==(const TextStyle&) const = default;
};

/// A text set in a rectangle.
struct TextLayout {
    struct Glyph {
        char32_t character;
        int index;  ///< Of the character in the text.
        Vec2 pen;   ///< On the baseline, from the rectangle's bottom left corner.
    };

    std::vector<Glyph> glyphs;  ///< Blanks and line feeds have none.
    float size = 0;             ///< After shrinking.
    int lines = 0;
    bool fits = true;
};

/// How far the pen moves after a character that is followed by another (or by 0), in ems.
using Advance = std::function<float(char32_t character, char32_t next)>;

/// Breaks lines at blanks, after hyphens and between Chinese characters, never before closing or after opening
/// punctuation. A word longer than a line is cut only when shrinking doesn't help.
TextLayout SetInLines(std::u32string_view text, Vec2 area, const TextStyle& style, const Advance& advance);

}  // namespace engine
