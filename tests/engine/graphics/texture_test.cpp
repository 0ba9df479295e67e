#include "engine/graphics/texture.h"

#include <gtest/gtest.h>

#include "engine/graphics/png.h"
#include "engine/graphics/reduce.h"

namespace engine {
namespace {

TEST(Png, KeepsEveryTexelAndRefusesAFileCutShort) {
    Bitmap bitmap(3, 2, {10, 20, 30, 40});
    bitmap.At(2, 1) = {255, 0, 7, 0};
    const std::string file = EncodePng(bitmap);
    EXPECT_EQ(PngSize(file.substr(0, kPngSizeBytes)), Int2(3, 2));
    EXPECT_THROW(PngSize(file.substr(0, kPngSizeBytes - 1)), std::runtime_error);
    EXPECT_THROW(PngSize(EncodePng(Bitmap(9000, 1)).substr(0, kPngSizeBytes)), std::runtime_error);
    EXPECT_EQ(DecodePng(file), bitmap);
    EXPECT_THROW(DecodePng(file.substr(0, file.size() - 24)), std::runtime_error);
}

TEST(Texture, ClampsWritesAndSamplesBetweenTexelCentres) {
    Texture texture(Bitmap(2, 1));
    texture.SetTexel(9, -4, {0, 0, 0, 255});
    EXPECT_FLOAT_EQ(texture.Pixels().Sample(0.25F, 0).a, 0);
    EXPECT_FLOAT_EQ(texture.Pixels().Sample(0.5F, 0).a, 0.5F);
    EXPECT_FLOAT_EQ(texture.Pixels().Sample(1, 1).a, 1);
}

TEST(Reduce, PremultipliesEveryChannelByEveryAlphaRoundedToTheNearest) {
    constexpr int kBytes = 256;
    Bitmap bitmap(kBytes, kBytes);
    for (int a = 0; a < kBytes; ++a) {
        for (int c = 0; c < kBytes; ++c) {
            const auto byte = [](int value) { return static_cast<std::uint8_t>(value); };
            bitmap.At(c, a) = {byte(c), byte(255 - c), byte(c ^ a), byte(a)};
        }
    }
    const Bitmap premultiplied = Premultiplied(bitmap, bitmap.Area());
    for (int a = 0; a < kBytes; ++a) {
        for (int c = 0; c < kBytes; ++c) {
            const Texel straight = bitmap.At(c, a);
            const auto times = [a](int channel) { return static_cast<std::uint8_t>((channel * a + 127) / 255); };
            const Texel expected{times(straight.r), times(straight.g), times(straight.b), straight.a};
            ASSERT_EQ(premultiplied.At(c, a), expected) << "channel " << c << ", alpha " << a;
        }
    }
}

TEST(Reduce, HalvesByRoundedMeansAndRepeatsAnOddEdge) {
    Bitmap bitmap(3, 1);
    bitmap.At(0, 0) = {0, 1, 2, 255};
    bitmap.At(1, 0) = {1, 2, 4, 255};
    bitmap.At(2, 0) = {9, 200, 255, 7};
    const Bitmap halved = Halved(bitmap);
    ASSERT_EQ(halved.Width(), 2);
    ASSERT_EQ(halved.Height(), 1);
    EXPECT_EQ(halved.At(0, 0), (Texel{1, 2, 3, 255}));
    EXPECT_EQ(halved.At(1, 0), (Texel{9, 200, 255, 7}));
}

TEST(Reduce, HalvesAsIfPremultipliedFirstAtAnOddSize) {
    Bitmap bitmap(5, 3);
    int seed = 7;
    for (Texel& texel : bitmap.Texels()) {
        const auto next = [&] { return static_cast<std::uint8_t>(seed = (seed * 73 + 41) % 256); };
        texel = {next(), next(), next(), next()};
    }
    EXPECT_EQ(HalvedPremultiplied(bitmap), Halved(Premultiplied(bitmap, bitmap.Area())));
}

}  // namespace
}  // namespace engine
