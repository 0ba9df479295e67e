#include "editor/art/canvas.h"

#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <climits>
#include <span>
#include <stdexcept>
#include <vector>

namespace editor {
namespace {

constexpr uint32_t kFull = 0xff;

void AppendStraightRgba(uint32_t argb, std::vector<uint8_t>& bytes) {
    const uint32_t alpha = argb >> 24;
    for (const int shift : {16, 8, 0}) {
        const uint32_t channel = alpha == 0 ? 0 : (((argb >> shift) & kFull) * kFull + alpha / 2) / alpha;
        bytes.push_back(static_cast<uint8_t>(std::min(channel, kFull)));
    }
    bytes.push_back(static_cast<uint8_t>(alpha));
}

}  // namespace

Canvas::Canvas(const Raster::Frame& frame)
    : frame_(frame),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, frame.width, frame.height), cairo_surface_destroy),
      pen_(cairo_create(surface_.get()), cairo_destroy) {
    if (cairo_status(pen_.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("cannot be drawn at {} by {} texels", frame.width, frame.height));
    }
}

const uint32_t* Canvas::TexelsAt(int x, int y) const {
    const ptrdiff_t stride = cairo_image_surface_get_stride(surface_.get());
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
    if (left > right) return std::nullopt;
    return Raster::Frame{left, top, right - left + 1, bottom - top + 1};
}

std::string Canvas::EncodePng(const Raster::Frame& part) const {
    cairo_surface_flush(surface_.get());
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(part.width);
    image.height = static_cast<png_uint_32>(part.height);
    image.format = PNG_FORMAT_RGBA;

    std::vector<uint8_t> rgba;
    rgba.reserve(PNG_IMAGE_SIZE(image));
    for (int y = part.top; y < part.top + part.height; ++y) {
        for (const uint32_t texel : std::span(TexelsAt(part.left, y), image.width)) AppendStraightRgba(texel, rgba);
    }

    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, rgba.data(), 0, nullptr)) {
        throw std::runtime_error(image.message);
    }
    png.resize(size);
    return png;
}

}  // namespace editor
