/*
 * Builds the quads for sprites and whole textures. `Image` cuts each axis into border, middle and
 * border with `SliceAxis`, then crosses the columns with the rows, so at most nine quads keep the
 * corners unstretched. Filling trims the columns only. Without a sprite the default axes have no
 * borders, which leaves one quad in plain colour.
 */
#include "engine/ui/image.h"

#include <array>

#include "engine/scene/schema.h"

namespace engine {
namespace {

/// A stretch of one axis, and the part of the texture that it shows.
struct Slice {
    float from, to, uvFrom, uvTo;
};

/// One axis of a sprite, in units of the canvas.
struct Axis {
    float length = 1, startBorder = 0, endBorder = 0;
};

/// The two borders and the middle between `from` and `to`, less what lies beyond `cut`.
std::vector<Slice> SliceAxis(const Axis& axis, float from, float to, float cut) {
    const float borders = axis.startBorder + axis.endBorder;
    // When the borders don't fit, both shrink alike: two of 20 in a length of 30 give 30 / 40 =
    // 0.75, so 15 each and no middle.
    const float squash = borders > 0 ? Clamp01((to - from) / borders) : 1;
    const std::array edges{from, from + axis.startBorder * squash, to - axis.endBorder * squash, to};
    const std::array uvs{0.0F, axis.startBorder / axis.length, 1 - axis.endBorder / axis.length, 1.0F};
    std::vector<Slice> slices;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        const float end = std::min(edges[i + 1], cut);
        // Drops empty slices, such as a border of 0, and those wholly past the cut. It also keeps
        // the division below from being by zero.
        if (end <= edges[i]) continue;
        // A slice that is cut shows only its share of the texture: one from 10 to 90 cut at 50
        // stops halfway between its two texture coordinates.
        slices.push_back(
            {edges[i], end, uvs[i], Lerp(uvs[i], uvs[i + 1], (end - edges[i]) / (edges[i + 1] - edges[i]))});
    }
    return slices;
}

}  // namespace

void Image::Describe(Schema<Image>& schema) {
    schema.Extends<Graphic>();
    schema.Optional("sprite", &Image::sprite);
    schema.Optional("fillAmount", &Image::fillAmount);
    schema.Optional("keepAspect", &Image::keepAspect);
}

std::optional<Vec2> Image::NaturalSize() const {
    return sprite ? std::optional(sprite->Size() * kTexelsPerUnit) : std::nullopt;
}

// `Placement::Child` uses this as well, so a mask on a partly filled image confines its children
// to the filled part.
Rect Image::FilledPart(const Rect& rect) const {
    return {rect.min, {Lerp(rect.min.x, rect.max.x, fillAmount), rect.max.y}};
}

void Image::Draw(Renderer& renderer, const Placement& placement) {
    Rect rect = placement.rect;
    Axis across;
    Axis up;
    if (const std::optional<Vec2> size = NaturalSize()) {
        const Vec2 room = rect.Size() / *size;
        // A 200 by 100 sprite in a 300 by 300 rectangle takes min(1.5, 3) = 1.5 and becomes 300 by
        // 150, centred.
        if (keepAspect) rect = Rect::Around(rect.Centre(), *size * std::min(room.x, room.y));
        across = {size->x, sprite->border.left / sprite->density, sprite->border.right / sprite->density};
        up = {size->y, sprite->border.bottom / sprite->density, sprite->border.top / sprite->density};
    }
    Quads quads;
    const std::vector<Slice> columns = SliceAxis(across, rect.min.x, rect.max.x, FilledPart(rect).max.x);
    for (const Slice& y : SliceAxis(up, rect.min.y, rect.max.y, rect.max.y)) {
        for (const Slice& x : columns) {
            AddQuad(quads, {{x.from, y.from}, {x.to, y.to}}, {{x.uvFrom, y.uvFrom}, {x.uvTo, y.uvTo}}, color);
        }
    }
    DrawQuads(renderer, placement, sprite ? sprite->texture.get() : nullptr, WithEffects(std::move(quads)));
}

void RawImage::Describe(Schema<RawImage>& schema) {
    schema.Extends<Graphic>();
    schema.Optional("texture", &RawImage::texture);
}

void RawImage::Draw(Renderer& renderer, const Placement& placement) {
    // Unlike an `Image` without a sprite, this draws nothing rather than a plain colour.
    if (!texture) return;
    Quads quads;
    AddQuad(quads, placement.rect, {Vec2(0), Vec2(1)}, color);
    DrawQuads(renderer, placement, texture.get(), WithEffects(std::move(quads)));
}

}  // namespace engine
