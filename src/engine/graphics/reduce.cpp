#include "engine/graphics/reduce.h"

#include <bit>

namespace engine {
namespace {

constexpr int kOpaque = 255;

/// No branches, so that whole rows go through vector instructions. The rounding leaves an opaque channel as it was
/// and makes a clear texel all 0.
Texel Premultiplied(Texel texel) {
    const auto scale = [&](int channel) {
        return static_cast<std::uint8_t>((channel * texel.a + kOpaque / 2) / kOpaque);
    };
    return {scale(texel.r), scale(texel.g), scale(texel.b), texel.a};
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
    for (int y = 0; y < area.Height(); ++y) {
        const auto row = bitmap.Row(area.bottom + y).begin() + area.left;
        std::transform(row, row + area.Width(), result.Row(y).begin(),
                       [](Texel texel) { return Premultiplied(texel); });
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

/// Each texel of the result is the mean of four, each read through `read`.
template <class Read>
Bitmap HalvedThrough(const Bitmap& bitmap, Read read) {
    Bitmap result((bitmap.Width() + 1) / 2, (bitmap.Height() + 1) / 2);
    for (int y = 0; y < result.Height(); ++y) {
        const auto lower = bitmap.Row(2 * y);
        const auto upper = bitmap.Row(std::min(2 * y + 1, bitmap.Height() - 1));
        const auto row = result.Row(y);
        for (std::size_t x = 0; x < row.size(); ++x) {
            const std::size_t right = std::min(2 * x + 1, lower.size() - 1);
            row[x] = Mean(read(lower[2 * x]), read(lower[right]), read(upper[2 * x]), read(upper[right]));
        }
    }
    return result;
}

}  // namespace

Bitmap Halved(const Bitmap& bitmap) {
    return HalvedThrough(bitmap, [](Texel texel) { return texel; });
}

Bitmap HalvedPremultiplied(const Bitmap& bitmap) {
    return HalvedThrough(bitmap, [](Texel texel) { return Premultiplied(texel); });
}

}  // namespace engine
