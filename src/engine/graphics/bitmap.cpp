/*
 * Joins texel rectangles, and fills, samples and flips pictures held row after row from the
 * bottom.
 */
#include "engine/graphics/bitmap.h"

#include <cmath>

namespace engine {

TexelRect TexelRect::Union(const TexelRect& other) const {
    // An empty rectangle's corners would still stretch the result.
    if (Empty()) return other;
    if (other.Empty()) return *this;
    return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
            std::max(top, other.top)};
}

Bitmap::Bitmap(int width, int height, Texel fill) : width_(width), height_(height), texels_(Index(0, height), fill) {}

Color Bitmap::Sample(float u, float v) const {
    // Texel centres lie at halves: with a width of 4, u = 0.5 gives x = 1.5, an even mix of
    // columns 1 and 2. At u = 0, columns -1 and 0 are both clamped to 0.
    const float x = u * static_cast<float>(width_) - 0.5F;
    const float y = v * static_cast<float>(height_) - 0.5F;
    const float left = std::floor(x);
    const float bottom = std::floor(y);
    const auto along = [&](int row) {
        const int column = static_cast<int>(left);
        return Lerp(ToColor(At(column, row)), ToColor(At(column + 1, row)), x - left);
    };
    const int row = static_cast<int>(bottom);
    return Lerp(along(row), along(row + 1), y - bottom);
}

void Bitmap::FlipVertically() {
    for (int y = 0; y < height_ / 2; ++y) std::ranges::swap_ranges(Row(y), Row(height_ - 1 - y));
}

}  // namespace engine
