/*
 * Checks images on their way from file to texture: PNG encoding, sampling and painting, the
 * release of unused texels, and the shrinking and squeezing of bitmaps. Small pictures have
 * expected values worked out by hand or by a plain formula in the test; larger ones use repeatable
 * number sequences. The combined reductions are compared with the same result reached step by
 * step.
 */
#include "engine/graphics/texture.h"

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/graphics/png.h"
#include "engine/graphics/reduce.h"
#include "engine/graphics/squeezed_bitmap.h"

namespace engine {
namespace {

TEST(Png, KeepsEveryTexelAndRefusesAFileCutShort) {
    Bitmap bitmap(3, 2, {10, 20, 30, 40});
    // The colour under a zero alpha must survive too.
    bitmap.At(2, 1) = {255, 0, 7, 0};
    const std::string file = EncodePng(bitmap);
    EXPECT_EQ(PngSize(file.substr(0, kPngSizeBytes)), Int2(3, 2));
    EXPECT_THROW(PngSize(file.substr(0, kPngSizeBytes - 1)), std::runtime_error);
    EXPECT_THROW(PngSize(EncodePng(Bitmap(9000, 1)).substr(0, kPngSizeBytes)), std::runtime_error);
    EXPECT_EQ(DecodePng(file), bitmap);
    // The closing IEND chunk takes 12 bytes, so cutting 24 also takes the end of the chunk before
    // it.
    EXPECT_THROW(DecodePng(file.substr(0, file.size() - 24)), std::runtime_error);
}

TEST(Texture, ClampsWritesAndSamplesBetweenTexelCentres) {
    Texture texture(Bitmap(2, 1));
    // The position (9, -4) lands on the right texel, (1, 0). The centres lie at 0.25 and 0.75, so
    // 0.5 is an even mix and 1 is past the last centre.
    texture.SetTexel(9, -4, {0, 0, 0, 255});
    EXPECT_FLOAT_EQ(texture.Pixels().Sample(0.25F, 0).a, 0);
    EXPECT_FLOAT_EQ(texture.Pixels().Sample(0.5F, 0).a, 0.5F);
    EXPECT_FLOAT_EQ(texture.Pixels().Sample(1, 1).a, 1);
}

TEST(Texture, UntouchedTexelsAreLetGoAndComeBackAsTheyWereAndClonesTakeThemAsTheyAre) {
    Bitmap picture(40, 30, {10, 20, 30, 40});
    picture.At(3, 4) = {1, 2, 3, 4};
    Assets assets(Pack::FromEntries({{{AssetKind::Picture, "packed"}, EncodePng(picture)}}));
    const auto packed = Texture::Load(assets, "packed");
    Texture painted(picture);
    painted.SetTexel(5, 6, {7, 8, 9, 10});
    Bitmap expected = picture;
    expected.At(5, 6) = {7, 8, 9, 10};
    EXPECT_EQ(packed->Pixels(), picture);

    // Touched now, they stay for a while; then the painted ones are compressed and the pack's decoded again.
    EXPECT_FALSE(Freezable::FreezeUntouched(100));
    // The argument plays the part of the current time, so the test can let time pass without
    // waiting.
    EXPECT_FALSE(Freezable::FreezeUntouched(102));
    EXPECT_TRUE(Freezable::FreezeUntouched(110));
    // A clone takes the texels as they are, in memory or not, and its paint is its own.
    const auto clone = painted.Clone();
    // Cloning comes before the first Pixels call because reading brings the texels back to memory;
    // a later clone covers that case.
    EXPECT_EQ(packed->Clone()->Pixels(), picture);
    EXPECT_EQ(painted.Pixels(), expected);
    EXPECT_EQ(packed->Pixels(), picture);
    EXPECT_EQ(painted.Clone()->Pixels(), expected);
    clone->SetTexel(5, 6, {});
    EXPECT_EQ(painted.Pixels(), expected);
    EXPECT_EQ(clone->Pixels().At(3, 4), picture.At(3, 4));

    // A texture just made counts as touched, as a cut's pieces are.
    const Texture fresh(picture);
    EXPECT_FALSE(Freezable::FreezeUntouched(111));
}

TEST(Reduce, PremultipliesEveryChannelAndAlphaRoundedDown) {
    constexpr int kValues = 256;
    Bitmap bitmap(kValues, kValues);
    for (int a = 0; a < kValues; ++a) {
        for (int c = 0; c < kValues; ++c) {
            const auto channel = static_cast<std::uint8_t>(c);
            // Green runs against red and blue, so mixed-up channels show.
            bitmap.At(c, a) = {channel, static_cast<std::uint8_t>(kValues - 1 - c), channel,
                               static_cast<std::uint8_t>(a)};
        }
    }
    const auto expected = [](int channel, int alpha) {
        // Adding 127 rounds to the nearest value: channel 1 gives 0 at alpha 127, since 254 / 255
        // is 0, and 1 at alpha 128.
        return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
    };
    // The whole, and a part of odd width that starts one texel in.
    for (const TexelRect area : {bitmap.Area(), TexelRect{1, 0, kValues, kValues}}) {
        const Bitmap premultiplied = Premultiplied(bitmap, area);
        for (int a = 0; a < kValues; ++a) {
            for (int c = area.left; c < kValues; ++c) {
                const Texel texel = premultiplied.At(c - area.left, a);
                ASSERT_EQ(texel, (Texel{expected(c, a), expected(kValues - 1 - c, a), expected(c, a),
                                        static_cast<std::uint8_t>(a)}))
                    << "channel " << c << ", alpha " << a;
            }
        }
    }
    Bitmap inPlace = bitmap;
    Premultiply(inPlace);
    EXPECT_EQ(inPlace, Premultiplied(bitmap, bitmap.Area()));
}

TEST(Reduce, HalvesByRoundedMeansAndRepeatsAnOddEdge) {
    Bitmap bitmap(3, 1);
    bitmap.At(0, 0) = {0, 1, 2, 255};
    bitmap.At(1, 0) = {1, 2, 4, 255};
    bitmap.At(2, 0) = {9, 200, 255, 7};
    const Bitmap halved = Halved(bitmap);
    ASSERT_EQ(halved.Width(), 2);
    ASSERT_EQ(halved.Height(), 1);
    // The single row counts twice, so red is (0 + 1 + 0 + 1 + 2) / 4 = 1 and blue is (2 + 4 + 2 +
    // 4 + 2) / 4 = 3. The third column has no partner and stays as it is.
    EXPECT_EQ(halved.At(0, 0), (Texel{1, 2, 3, 255}));
    EXPECT_EQ(halved.At(1, 0), (Texel{9, 200, 255, 7}));
}

TEST(Reduce, HalvesAsIfPremultipliedFirstAtAnOddSize) {
    Bitmap bitmap(5, 3);
    int seed = 7;
    for (Texel& texel : bitmap.Texels()) {
        // The fixed seed gives the same texels on each run, starting with 40, and the braces below
        // evaluate their four calls from left to right.
        const auto next = [&] { return static_cast<std::uint8_t>(seed = (seed * 73 + 41) % 256); };
        texel = {next(), next(), next(), next()};
    }
    // The second area is 3 by 2 and ends before the bitmap's last column, so the repeated edge
    // must be the area's own.
    for (const TexelRect& area : {bitmap.Area(), TexelRect{1, 1, 4, 3}}) {
        EXPECT_EQ(HalvedPremultiplied(bitmap, area), Halved(Premultiplied(bitmap, area)));
    }
    // Reduced and straight again, it shows exactly what the device's smaller copies would have.
    const Bitmap reduced = Reduced(bitmap, 2);
    EXPECT_EQ(Premultiplied(reduced, reduced.Area()), Halved(HalvedPremultiplied(bitmap, bitmap.Area())));
    EXPECT_EQ(Reduced(bitmap, 0), bitmap);

    // Each texel the rounded mean of four; the last column and row of an odd size stand for themselves twice.
    const Bitmap halved = Halved(bitmap);
    ASSERT_EQ(Int2(halved.Width(), halved.Height()), Int2(3, 2));
    const auto mean = [](Texel a, Texel b, Texel c, Texel d) {
        const auto channel = [&](std::uint8_t Texel::*of) {
            return static_cast<std::uint8_t>((a.*of + b.*of + c.*of + d.*of + 2) / 4);
        };
        return Texel{channel(&Texel::r), channel(&Texel::g), channel(&Texel::b), channel(&Texel::a)};
    };
    EXPECT_EQ(halved.At(1, 0), mean(bitmap.At(2, 0), bitmap.At(3, 0), bitmap.At(2, 1), bitmap.At(3, 1)));
    EXPECT_EQ(halved.At(2, 1), bitmap.At(4, 2));
    EXPECT_EQ(halved.At(0, 1), mean(bitmap.At(0, 2), bitmap.At(1, 2), bitmap.At(0, 2), bitmap.At(1, 2)));
}

TEST(SqueezedBitmap, GivesBackEveryTexel) {
    // Noise that compresses to more than one step of the output, flat colour, a single texel, and nothing.
    Bitmap noise(300, 200);
    std::uint32_t seed = 11;
    for (Texel& texel : noise.Texels()) {
        // The low bits of such a generator repeat after few steps, so the byte is taken from bits
        // 16 to 23.
        const auto next = [&] { return static_cast<std::uint8_t>((seed = seed * 1103515245U + 12345U) >> 16U); };
        texel = {next(), next(), next(), next()};
    }
    for (const Bitmap& bitmap : {noise, Bitmap(512, 512, {9, 8, 7, 6}), Bitmap(1, 1, {1, 2, 3, 4}), Bitmap()}) {
        const SqueezedBitmap squeezed(bitmap);
        EXPECT_EQ(squeezed.Unsqueezed(), bitmap) << bitmap.Width();
        EXPECT_EQ(squeezed.Empty(), bitmap.Empty());
    }
    // The raw texels take 1,048,576 bytes; the limit is 2,621, about a 400th.
    EXPECT_LT(SqueezedBitmap(Bitmap(512, 512, {9, 8, 7, 6})).Bytes(), 512 * 512 / 100);
}

}  // namespace
}  // namespace engine
