/*
 * Draws a string as textured quads from a cached glyph sheet. Draw lays the text out and
 * rasterises it anew only when the text, the pixel scale or the rectangle's size has changed.
 * Colour and the number of shown characters are applied later, to the quads, so fading and typing
 * reuse the sheet.
 */
#include "engine/ui/text.h"

#include <array>
#include <glm/common.hpp>

#include "engine/scene/schema.h"
#include "engine/ui/text/utf8.h"

namespace engine {

constexpr auto NamesOf(Align /*unused*/) {
    return std::array{"Left", "Center", "Right"};
}

constexpr auto NamesOf(VerticalAlign /*unused*/) {
    return std::array{"Top", "Middle", "Bottom"};
}

void Text::Describe(Schema<Text>& schema) {
    schema.Extends<Graphic>();
    schema.Optional("text", &Text::text_);
    schema.Optional("size", &Text::size_);
    schema.Optional("minSize", &Text::minSize_);
    schema.Optional("wrap", &Text::wrap_);
    schema.Optional("align", &Text::align_);
    schema.Optional("verticalAlign", &Text::verticalAlign_);
    schema.Optional("outline", &Text::outline_);
    schema.Optional("outlineColor", &Text::outlineColor_);
}

void Text::SetText(std::string text) {
    // Reset before the comparison, so setting the same text again also ends a partial display,
    // without losing the sheet.
    shown_ = kAll;
    if (text == text_) return;
    text_ = std::move(text);
    sheet_.reset();
}

int Text::CharacterCount() const {
    return static_cast<int>(DecodeUtf8(text_).size());
}

TextLayout Text::Layout(Vec2 area) {
    if (!typeface_) typeface_ = Global<Assets>().Load<Typeface>("main");
    const TextStyle style{
        .size = size_, .minSize = minSize_, .wrap = wrap_, .align = align_, .verticalAlign = verticalAlign_};
    return SetInLines(DecodeUtf8(text_), area, style,
                      [this](char32_t character, char32_t next) { return typeface_->Advance(character, next); });
}

void Text::Draw(Renderer& renderer, const Placement& placement) {
    if (text_.empty()) return;
    const Vec2 area = placement.rect.Size();
    if (!sheet_ || sheet_->scale != placement.pixelScale || sheetArea_ != area) {
        // Layout must come first, since it loads the typeface that the sheet draws with.
        const TextLayout layout = Layout(area);
        // The outline shrinks with the text: 4 at size 44 becomes 2 when the layout settles on 22.
        sheet_.emplace(*typeface_, layout, placement.pixelScale, outline_ * layout.size / size_);
        sheetArea_ = area;
    }

    // At its own size the sheet's texels then fall on the screen's pixels.
    const Vec2 corner = placement.rect.min;
    const Vec2 onScreen = placement.toScreen.Point(corner);
    Placement snapped = placement;
    // A corner at 10.3 on the screen moves the origin by -0.3.
    snapped.toScreen.origin += Vec3(glm::round(onScreen) - onScreen, 0);

    Texture* texture = sheet_->texture.get();
    const Color edge = outlineColor_.WithAlpha(outlineColor_.a * color.a);
    // Outlines go first, so that no glyph's outline covers its neighbour's fill.
    DrawQuads(renderer, snapped, texture, QuadsOf(sheet_->outlines, corner, edge));
    DrawQuads(renderer, snapped, texture, WithEffects(QuadsOf(sheet_->fills, corner, color)));
}

Graphic::Quads Text::QuadsOf(const std::vector<GlyphSheet::Cell>& cells, Vec2 corner, const Color& tint) const {
    Quads quads;
    for (const GlyphSheet::Cell& cell : cells) {
        // Cells follow the layout's rising indices, so the first one past the limit ends the loop.
        if (cell.index >= shown_) break;
        AddQuad(quads, {corner + cell.place.min / sheet_->scale, corner + cell.place.max / sheet_->scale}, cell.uv,
                tint);
    }
    return quads;
}

}  // namespace engine
