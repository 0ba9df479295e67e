#include "engine/graphics/reduce.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <span>

namespace engine {
namespace {

constexpr int kOpaque = 255;

/// Two texels, a channel to each 16-bit lane, which leaves room above it for products and sums.
using Lanes = std::uint16_t __attribute__((vector_size(16)));
using Bytes = std::uint8_t __attribute__((vector_size(8)));

Lanes Widened(const Texel* two) {
    Bytes bytes;
    std::memcpy(&bytes, two, sizeof bytes);
    return __builtin_convertvector(bytes, Lanes);
}

/// The first texel of the two.
Texel Narrowed(Lanes lanes) {
    using FourLanes = std::uint16_t __attribute__((vector_size(8)));
    using FourBytes = std::uint8_t __attribute__((vector_size(4)));
    const FourLanes first = __builtin_shufflevector(lanes, lanes, 0, 1, 2, 3);
    return std::bit_cast<Texel>(__builtin_convertvector(first, FourBytes));
}

/// Each colour times its alpha, divided by 255 and rounded down as `(channel * alpha + 127) / 255`, with shifts in
/// place of the division. The rounding leaves an opaque channel as it was and makes a clear texel all 0.
Lanes Premultiplied(Lanes texels) {
    const Lanes alpha = __builtin_shufflevector(texels, texels, 3, 3, 3, 3, 7, 7, 7, 7);
    const Lanes product = texels * alpha + 127;
    const Lanes scaled = (product + 1 + (product >> 8)) >> 8;
    constexpr Lanes kAlpha{0, 0, 0, UINT16_MAX, 0, 0, 0, UINT16_MAX};
    return (scaled & ~kAlpha) | (texels & kAlpha);
}

Texel Premultiplied(Texel texel) {
    const std::array two{texel, texel};
    return Narrowed(Premultiplied(Widened(two.data())));
}

/// Averages two channels at a time, each with a spare byte above it for the carry.
Texel Mean(Texel a, Texel b, Texel c, Texel d) {
    constexpr std::uint32_t kAlternateBytes = 0x00ff00ff;
    constexpr std::uint32_t kRounding = 0x00020002;
    const auto mean = [&](int shift) {
        const auto pair = [&](Texel texel) { return (std::bit_cast<std::uint32_t>(texel) >> shift) & kAlternateBytes; };
        return (((pair(a) + pair(b) + pair(c) + pair(d) + kRounding) >> 2) & kAlternateBytes) << shift;
    };
    return std::bit_cast<Texel>(mean(0) | mean(8));
}

}  // namespace

Bitmap Premultiplied(const Bitmap& bitmap, const TexelRect& area) {
    Bitmap result(area.Width(), area.Height());
    const auto pairs = static_cast<std::size_t>(area.Width() / 2);
    for (int y = 0; y < area.Height(); ++y) {
        const auto from = bitmap.Row(area.bottom + y).subspan(static_cast<std::size_t>(area.left));
        const auto to = result.Row(y);
        for (std::size_t x = 0; x < pairs; ++x) {
            const auto two = std::bit_cast<std::array<Texel, 2>>(
                __builtin_convertvector(Premultiplied(Widened(&from[2 * x])), Bytes));
            to[2 * x] = two[0];
            to[2 * x + 1] = two[1];
        }
        if (2 * pairs < to.size()) to.back() = Premultiplied(from[2 * pairs]);
    }
    return result;
}

Texel Unpremultiplied(Texel texel) {
    if (texel.a == 0) return texel;
    const auto scale = [&](int channel) {
        return static_cast<std::uint8_t>(std::min(kOpaque, (channel * kOpaque + texel.a / 2) / texel.a));
    };
    return {scale(texel.r), scale(texel.g), scale(texel.b), texel.a};
}

void Unpremultiply(Bitmap& bitmap) {
    for (Texel& texel : bitmap.Texels()) texel = Unpremultiplied(texel);
}

namespace {

/// A row of a halved picture from two rows of the one before. An odd last column stands for itself and its neighbour,
/// apart from the loop over the pairs, which is left without a branch.
void HalveRows(std::span<const Texel> lower, std::span<const Texel> upper, std::span<Texel> row) {
    const std::size_t pairs = lower.size() / 2;
    for (std::size_t x = 0; x < pairs; ++x) {
        row[x] = Mean(lower[2 * x], lower[2 * x + 1], upper[2 * x], upper[2 * x + 1]);
    }
    if (pairs < row.size()) row[pairs] = Mean(lower.back(), lower.back(), upper.back(), upper.back());
}

Bitmap HalfSize(const Bitmap& bitmap) {
    return {(bitmap.Width() + 1) / 2, (bitmap.Height() + 1) / 2};
}

/// The row above `y`, or `y` itself at the top of a picture of odd height.
int UpperRow(const Bitmap& bitmap, int y) {
    return std::min(y + 1, bitmap.Height() - 1);
}

}  // namespace

Bitmap Halved(const Bitmap& bitmap) {
    Bitmap result = HalfSize(bitmap);
    for (int y = 0; y < result.Height(); ++y) {
        HalveRows(bitmap.Row(2 * y), bitmap.Row(UpperRow(bitmap, 2 * y)), result.Row(y));
    }
    return result;
}

// Two texels of each row at a time, premultiplied and summed in the lanes that hold them.
Bitmap HalvedPremultiplied(const Bitmap& bitmap) {
    Bitmap result = HalfSize(bitmap);
    const auto pairs = static_cast<std::size_t>(bitmap.Width() / 2);
    for (int y = 0; y < result.Height(); ++y) {
        const auto lower = bitmap.Row(2 * y);
        const auto upper = bitmap.Row(UpperRow(bitmap, 2 * y));
        const auto row = result.Row(y);
        for (std::size_t x = 0; x < pairs; ++x) {
            const Lanes both = Premultiplied(Widened(&lower[2 * x])) + Premultiplied(Widened(&upper[2 * x]));
            const Lanes four = both + __builtin_shufflevector(both, both, 4, 5, 6, 7, 0, 1, 2, 3);
            row[x] = Narrowed((four + 2) >> 2);
        }
        if (pairs < row.size()) {
            const Texel last = Premultiplied(lower.back());
            const Texel above = Premultiplied(upper.back());
            row[pairs] = Mean(last, last, above, above);
        }
    }
    return result;
}

}  // namespace engine
