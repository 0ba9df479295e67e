#include "engine/graphics/reduce.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

namespace engine {
namespace {

constexpr int kOpaque = 255;

/// Multiplies each colour channel by alpha as (channel * alpha + 127) / 255 would, two channels at a time in the
/// 16-bit lanes of a word: with x = product + 128, (x + (x >> 8)) >> 8 is that quotient for any two bytes, and no lane
/// carries into the next. No branches, so that whole rows go through vector instructions; the rounding leaves an
/// opaque channel as it was and makes a clear texel all 0.
std::uint32_t Premultiplied(std::uint32_t texel) {
    constexpr std::uint32_t kAlternateBytes = 0x00ff00ff;
    constexpr std::uint32_t kHalves = 0x00800080;
    constexpr std::uint32_t kAlpha = 0xff000000;
    const std::uint32_t alpha = texel >> 24U;
    const auto scale = [alpha](std::uint32_t pair) {
        const std::uint32_t x = pair * alpha + kHalves;
        return ((x + ((x >> 8U) & kAlternateBytes)) >> 8U) & kAlternateBytes;
    };
    return scale(texel & kAlternateBytes) | scale((texel >> 8U) & 0xffU) << 8U | (texel & kAlpha);
}

/// Averages two channels at a time, each with a spare byte above it for the carry.
std::uint32_t Mean(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    constexpr std::uint32_t kAlternateBytes = 0x00ff00ff;
    constexpr std::uint32_t kRounding = 0x00020002;
    const auto mean = [&](unsigned shift) {
        const auto pair = [&](std::uint32_t texel) { return (texel >> shift) & kAlternateBytes; };
        return (((pair(a) + pair(b) + pair(c) + pair(d) + kRounding) >> 2U) & kAlternateBytes) << shift;
    };
    return mean(0) | mean(8);
}

std::uint32_t Load(const Texel* texel) {
    std::uint32_t word = 0;
    std::memcpy(&word, texel, sizeof(word));
    return word;
}

void Store(Texel* texel, std::uint32_t word) {
    std::memcpy(static_cast<void*>(texel), &word, sizeof(word));
}

/// Whole words through `std::memcpy`, which the vectoriser takes and a `std::bit_cast` in memory would stop.
void PremultiplyRow(const Texel* from, int width, Texel* to) {
    for (int x = 0; x < width; ++x) Store(to + x, Premultiplied(Load(from + x)));
}

}  // namespace

Bitmap Premultiplied(const Bitmap& bitmap, const TexelRect& area) {
    Bitmap result(area.Width(), area.Height());
    for (int y = 0; y < area.Height(); ++y) {
        PremultiplyRow(bitmap.Row(area.bottom + y).data() + area.left, area.Width(), result.Row(y).data());
    }
    return result;
}

void Premultiply(Bitmap& bitmap) {
    for (int y = 0; y < bitmap.Height(); ++y)
        PremultiplyRow(bitmap.Row(y).data(), bitmap.Width(), bitmap.Row(y).data());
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

/// One row of a halved picture from two of `width` texels. A last odd column is its own neighbour; the whole pairs
/// before it are left to the vectoriser.
void HalveRow(const Texel* lower, const Texel* upper, int width, Texel* row) {
    const std::ptrdiff_t pairs = width / 2;
    for (std::ptrdiff_t x = 0; x < pairs; ++x) {
        Store(row + x,
              Mean(Load(lower + 2 * x), Load(lower + 2 * x + 1), Load(upper + 2 * x), Load(upper + 2 * x + 1)));
    }
    if (width % 2 != 0) {
        const std::uint32_t below = Load(lower + 2 * pairs);
        const std::uint32_t above = Load(upper + 2 * pairs);
        Store(row + pairs, Mean(below, below, above, above));
    }
}

/// The rows that `HalveRow` takes for row `y` of the result, of `height` rows from `bottom`; a last odd row is its own
/// neighbour.
std::pair<int, int> RowsUnder(int bottom, int height, int y) {
    return {bottom + 2 * y, bottom + std::min(2 * y + 1, height - 1)};
}

}  // namespace

Bitmap Halved(const Bitmap& bitmap) {
    Bitmap result((bitmap.Width() + 1) / 2, (bitmap.Height() + 1) / 2);
    for (int y = 0; y < result.Height(); ++y) {
        const auto [lower, upper] = RowsUnder(0, bitmap.Height(), y);
        HalveRow(bitmap.Row(lower).data(), bitmap.Row(upper).data(), bitmap.Width(), result.Row(y).data());
    }
    return result;
}

Bitmap HalvedPremultiplied(const Bitmap& bitmap, const TexelRect& area) {
    const int width = area.Width();
    Bitmap result((width + 1) / 2, (area.Height() + 1) / 2);
    // Two rows premultiplied at a time, so that each of the two loops stays simple enough to vectorise.
    Bitmap rows(width, 2);
    for (int y = 0; y < result.Height(); ++y) {
        const auto [lower, upper] = RowsUnder(area.bottom, area.Height(), y);
        PremultiplyRow(bitmap.Row(lower).data() + area.left, width, rows.Row(0).data());
        PremultiplyRow(bitmap.Row(upper).data() + area.left, width, rows.Row(1).data());
        HalveRow(rows.Row(0).data(), rows.Row(1).data(), width, result.Row(y).data());
    }
    return result;
}

Bitmap Reduced(Bitmap bitmap, int times) {
    if (times <= 0) return bitmap;
    Bitmap reduced = HalvedPremultiplied(bitmap, bitmap.Area());
    for (int halving = 1; halving < times; ++halving) reduced = Halved(reduced);
    Unpremultiply(reduced);
    return reduced;
}

}  // namespace engine
