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
