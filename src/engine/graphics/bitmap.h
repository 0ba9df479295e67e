#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/color.h"

namespace engine {

/// The texels from (left, bottom) up to, but not including, (right, top).
struct TexelRect {
    int left = 0, bottom = 0, right = 0, top = 0;

    int Width() const { return right - left; }
    int Height() const { return top - bottom; }
    bool Empty() const { return right <= left || top <= bottom; }
    TexelRect Intersection(const TexelRect& other) const {
        return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
                std::min(top, other.top)};
    }
    TexelRect Union(const TexelRect& other) const;
    bool operator==(const TexelRect&) const = default;
};

/// A picture in memory. Row 0 is the bottom one.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Texel fill = {});

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return texels_.empty(); }
    TexelRect Area() const { return {0, 0, width_, height_}; }

    /// Every texel, row after row.
    std::span<Texel> Texels() { return texels_; }
    std::span<const Texel> Texels() const { return texels_; }
    std::span<Texel> Row(int y) { return Texels().subspan(Index(0, y), static_cast<std::size_t>(width_)); }
    std::span<const Texel> Row(int y) const { return Texels().subspan(Index(0, y), static_cast<std::size_t>(width_)); }

    /// A place outside the picture stands for the nearest one inside.
    Texel& At(int x, int y) { return texels_[ClampedIndex(x, y)]; }
    Texel At(int x, int y) const { return texels_[ClampedIndex(x, y)]; }

    /// The bilinear sample at (u, v), which run from 0 to 1 across the picture.
    Color Sample(float u, float v) const;

    void FlipVertically();

    bool operator==(const Bitmap&) const = default;

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }
    std::size_t ClampedIndex(int x, int y) const {
        return Index(std::clamp(x, 0, width_ - 1), std::clamp(y, 0, height_ - 1));
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<Texel> texels_;
};

}  // namespace engine
