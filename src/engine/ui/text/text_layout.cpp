/*
 * Breaks a text into lines, shrinks it until they fit a rectangle, and finds the pen position of
 * each inked character. LineBreaker measures the text once, in ems, so a smaller size needs only a
 * new break at a larger width, not new advances. The pens return to the area's units when they are
 * multiplied by the final size. Y runs upwards.
 */
#include "engine/ui/text/text_layout.h"

namespace engine {
namespace {

constexpr std::u32string_view kNeverFirst = U"，。、！？：；）》」』】”’…—～,.!?:;)%";
constexpr std::u32string_view kNeverLast = U"（《「『【“‘(";
constexpr char32_t kFirstIdeographic = 0x2E80;
/// Half the height of a capital, in ems: what the eye takes for the middle of a line.
constexpr float kMiddleAboveBaseline = 0.35F;
constexpr float kShrinkStep = 0.96F;

// The order of the tests matters: a break before a blank is ruled out first, and one after a blank
// is allowed even before closing punctuation.
bool MayBreakBetween(char32_t before, char32_t after) {
    if (after == ' ') return false;
    if (before == ' ') return true;
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
    return before == '-' || before >= kFirstIdeographic || after >= kFirstIdeographic;
}

struct Line {
    std::size_t begin;
    std::size_t end;
    float width;  // In ems.
    bool cutsWord;
};

/// Finds the lines of one text for any width.
class LineBreaker {
public:
    // Keeps running sums: advances of 0.5 and 0.6 give starts of 0, 0.5 and 1.1, so a width is one
    // subtraction. Control characters such as line feeds take no room.
    LineBreaker(std::u32string_view text, const Advance& advance) : text_(text), starts_(text.size() + 1) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            starts_[i + 1] = starts_[i] + (text[i] < ' ' ? 0 : advance(text[i], i + 1 < text.size() ? text[i + 1] : 0));
        }
    }

    float Width(std::size_t begin, std::size_t end) const { return starts_[end] - starts_[begin]; }

    std::vector<Line> Break(float width) const {
        std::vector<Line> lines;
        for (std::size_t begin = 0; begin < text_.size(); begin = lines.back().end) {
            lines.push_back(LineFrom(begin, width));
        }
        return lines;
    }

private:
    // Takes at least one character, which keeps Break moving however small the width. With
    // advances of 0.5 and a width of 1.5, "ab cd" breaks at index 3: "c" would reach 2.0, and the
    // last chance was after the blank.
    Line LineFrom(std::size_t begin, float width) const {
        std::size_t lastChance = begin;
        for (std::size_t i = begin; i < text_.size(); ++i) {
            if (text_[i] == '\n') return Between(begin, i + 1, false);
            if (i == begin) continue;
            if (MayBreakBetween(text_[i - 1], text_[i])) lastChance = i;
            if (text_[i] > ' ' && Width(begin, i + 1) > width) {
                return lastChance > begin ? Between(begin, lastChance, false) : Between(begin, i, true);
            }
        }
        return Between(begin, text_.size(), false);
    }

    Line Between(std::size_t begin, std::size_t end, bool cutsWord) const {
        // Trailing blanks don't count, or they would push centred and right-aligned lines aside.
        std::size_t inked = end;
        while (inked > begin && text_[inked - 1] <= ' ') --inked;
        return {begin, end, Width(begin, inked), cutsWord};
    }

    std::u32string_view text_;
    std::vector<float> starts_;
};

float Height(const std::vector<Line>& lines, const TextStyle& style) {
    return static_cast<float>(lines.size()) * style.lineSpacing;
}

bool Fit(const std::vector<Line>& lines, Vec2 ems, const TextStyle& style) {
    // Widths are checked too, since an unwrapped line or a lone wide character can be too long
    // without cutting a word.
    return Height(lines, style) <= ems.y &&
           std::ranges::none_of(lines, [&](const Line& line) { return line.cutsWord || line.width > ems.x; });
}

/// The share of the spare room that lies before the text: both alignments count 0, 1, 2.
template <class Alignment>
float ShareBefore(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace

TextLayout SetInLines(std::u32string_view text, Vec2 area, const TextStyle& style, const Advance& advance) {
    const LineBreaker breaker(text, advance);
    TextLayout layout{.glyphs = {}, .size = style.size};
    std::vector<Line> lines;
    while (true) {
        lines = breaker.Break(style.wrap ? area.x / layout.size : INFINITY);
        layout.fits = Fit(lines, area / layout.size, style);
        if (layout.fits || style.minSize <= 0 || layout.size <= style.minSize) break;
        // From 44 with a minimum of 40 the sizes are 42.24, 40.55 and 40, where the loop ends
        // whether or not the text fits.
        layout.size = std::max(layout.size * kShrinkStep, style.minSize);
    }
    layout.lines = static_cast<int>(lines.size());

    const Vec2 ems = area / layout.size;
    // With 5 ems of height and two lines of 1.25, Middle gives a top of 3.75 and a first baseline
    // of 2.775. For a taller text the spare room is negative, and Middle lets it spill over both
    // ends.
    const float top = ems.y - (ems.y - Height(lines, style)) * ShareBefore(style.verticalAlign);
    float baseline = top - style.lineSpacing / 2 - kMiddleAboveBaseline;
    for (const Line& line : lines) {
        const float left = (ems.x - line.width) * ShareBefore(style.align);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            if (text[i] <= ' ') continue;
            const Vec2 pen{left + breaker.Width(line.begin, i), baseline};
            layout.glyphs.push_back({text[i], static_cast<int>(i), pen * layout.size});
        }
        baseline -= style.lineSpacing;
    }
    return layout;
}

}  // namespace engine
