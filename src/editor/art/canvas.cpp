/*
 * Holds a Cairo image for one frame of a sheet, finds what was drawn on it and encodes parts of
 * it. Callers draw through the pen first; both readers then flush the surface and reach its memory
 * through `TexelsAt`, which maps sheet coordinates to bytes.
 */
#include "editor/art/canvas.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "engine/graphics/png.h"

namespace editor {
namespace {

constexpr uint32_t kFull = 0xff;

engine::Texel ToStraightAlpha(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        // Half of alpha is added to round to the nearest: a channel of 64 under alpha 128 gives
        // (16320 + 64) / 128 = 128.
        return static_cast<uint8_t>(std::min((((argb >> shift) & kFull) * kFull + alpha / 2) / alpha, kFull));
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

}  // namespace

Canvas::Canvas(const Raster::Frame& frame)
    : frame_(frame),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, frame.width, frame.height), cairo_surface_destroy),
      pen_(cairo_create(surface_.get()), cairo_destroy) {
    // A context made on a failed surface takes over its error, so one check covers both.
    if (cairo_status(pen_.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("cannot be drawn at {} by {} texels", frame.width, frame.height));
    }
}

const uint32_t* Canvas::TexelsAt(int x, int y) const {
    const ptrdiff_t stride = cairo_image_surface_get_stride(surface_.get());
    // The stride counts bytes, so the row is found before the cast. Nothing checks the bounds: the
    // point must lie in the frame.
    const unsigned char* row = cairo_image_surface_get_data(surface_.get()) + stride * (y - frame_.top);
    return reinterpret_cast<const uint32_t*>(row) + (x - frame_.left);
}

std::optional<Raster::Frame> Canvas::Ink() const {
    cairo_surface_flush(surface_.get());
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (int y = frame_.top; y < frame_.top + frame_.height; ++y) {
        const uint32_t* row = TexelsAt(frame_.left, y);
        for (int column = 0; column < frame_.width; ++column) {
            if (row[column] == 0) continue;
            left = std::min(left, frame_.left + column);
            right = std::max(right, frame_.left + column);
            top = std::min(top, y);
            bottom = y;
        }
    }
    // The starting values are still crossed only if no texel was inked. `right` and `bottom` are
    // inclusive, so columns 3 to 7 give a width of 5.
    if (left > right) return std::nullopt;
    return Raster::Frame{left, top, right - left + 1, bottom - top + 1};
}

std::string Canvas::EncodePng(const Raster::Frame& part) const {
    cairo_surface_flush(surface_.get());
    engine::Bitmap bitmap(part.width, part.height);
    for (int row = 0; row < part.height; ++row) {
        const uint32_t* texels = TexelsAt(part.left, part.top + row);
        // The bitmap's rows run the other way: of three, the top one goes to `Row(2)`.
        std::transform(texels, texels + part.width, bitmap.Row(part.height - 1 - row).begin(), ToStraightAlpha);
    }
    return engine::EncodePng(bitmap);
}

}  // namespace editor
