#pragma once

#include <limits>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text/glyph_sheet.h"

namespace engine {

/// Words set in the node's rectangle. They are laid out and rasterised only when drawn, at the screen's own size.
class Text final : public Graphic {
public:
    static void Describe(Schema<Text>& schema);

    const std::string& GetText() const { return text_; }
    /// Shows the whole of a new text.
    void SetText(std::string text);

    int CharacterCount() const;
    int ShownCharacters() const { return std::min(shown_, CharacterCount()); }
    /// For typing: shows only the first characters, each in the place that it has in the whole text.
    void ShowCharacters(int count) { shown_ = count; }

    /// The text as it is set in a rectangle of this size.
    TextLayout Layout(Vec2 area);

private:
    void Draw(Renderer& renderer, const Placement& placement) override;
    Quads QuadsOf(const std::vector<GlyphSheet::Cell>& cells, Vec2 corner, const Color& tint) const;

    static constexpr int kAll = std::numeric_limits<int>::max();

    std::string text_;
    int shown_ = kAll;
    float size_ = TextStyle{}.size;
    float minSize_ = 0;
    bool wrap_ = true;
    Align align_ = Align::Center;
    VerticalAlign verticalAlign_ = VerticalAlign::Middle;
    float outline_ = 0;
    Color outlineColor_;

    std::shared_ptr<Typeface> typeface_;
    std::optional<GlyphSheet> sheet_;
    Vec2 sheetArea_{0};
};

}  // namespace engine
