#include "engine/ui/text/glyph_sheet.h"

namespace engine {
namespace {

constexpr int kShelfWidth = 1024;
/// Clear texels round each glyph, so that filtering fades its edge and never reaches a neighbour.
constexpr int kMargin = 2;

/// Lays pictures side by side, starting a new shelf when one is full.
class Shelves {
public:
    /// The area that the picture and its margin will take.
    Rect Add(Bitmap picture) {
        const Int2 size = Int2{picture.Width(), picture.Height()} + 2 * kMargin;
        if (next_.x + size.x > kShelfWidth) next_ = {0, size_.y};
        const Int2 corner = next_;
        next_.x += size.x;
        size_ = {std::max(size_.x, next_.x), std::max(size_.y, corner.y + size.y)};
        pictures_.emplace_back(corner + kMargin, std::move(picture));
        return {Vec2(corner), Vec2(corner + size)};
    }

    Bitmap Compose() const {
        Bitmap sheet(size_.x, size_.y, ToTexel(kClear));
        for (const auto& [corner, picture] : pictures_) {
            for (int y = 0; y < picture.Height(); ++y) {
                std::ranges::copy(picture.Row(y), sheet.Row(corner.y + y).begin() + corner.x);
            }
        }
        return sheet;
    }

private:
    std::vector<std::pair<Int2, Bitmap>> pictures_;
    Int2 next_{0};
    Int2 size_{1};
};

}  // namespace

GlyphSheet::GlyphSheet(const Typeface& typeface, const TextLayout& layout, float scale, float outline) : scale(scale) {
    Shelves shelves;
    const auto draw = [&](const TextLayout::Glyph& glyph, float spread) {
        // A baseline on a whole pixel keeps the level strokes sharp.
        const Vec2 pen{glyph.pen.x * scale, std::round(glyph.pen.y * scale)};
        Typeface::Picture picture = typeface.Draw(glyph.character, layout.size * scale, pen, spread * scale);
        const Vec2 corner(picture.corner - kMargin);
        const Rect area = shelves.Add(std::move(picture.bitmap));
        return Cell{glyph.index, {corner, corner + area.Size()}, area};
    };
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        if (outline > 0) outlines.push_back(draw(glyph, outline));
        fills.push_back(draw(glyph, 0));
    }

    texture = std::make_shared<Texture>(shelves.Compose());
    const Vec2 size(texture->Size());
    for (std::vector<Cell>* cells : {&outlines, &fills}) {
        for (Cell& cell : *cells) cell.uv = {cell.uv.min / size, cell.uv.max / size};
    }
}

}  // namespace engine
