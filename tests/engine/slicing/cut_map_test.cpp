#include "engine/slicing/cut_map.h"

#include <gmock/gmock.h>

#include "engine/base/random.h"

namespace engine {
namespace {

using Path = std::vector<Vec2>;

constexpr Texel kPaint{200, 40, 90, 255};
constexpr Rect kSheet{{0, 0}, {2, 2}};
constexpr CutRoot kTop{{1, 1.8F}, 0.15F};

int Covered(const Bitmap& picture) {
    return static_cast<int>(std::ranges::count_if(picture.Texels(), [](Texel texel) { return texel.a > 0; }));
}

/// A square of 200 by 200 texels that hangs from the middle of its top.
struct CutMapTest : testing::Test {
    std::vector<CutMap::Offcut> Cut(const Path& path) {
        const std::array stack{PlacedBitmap{&sheet, kSheet}};
        return CutMap(stack, path, kTop).Separate(sheet, kSheet);
    }

    Bitmap sheet{200, 200, kPaint};
};

TEST_F(CutMapTest, WhatIsBelowACutFallsWithItsPaint) {
    const auto offcuts = Cut({{-1, 0.5F}, {1, 1}, {3, 0.5F}});
    ASSERT_EQ(offcuts.size(), 1U);
    EXPECT_EQ(offcuts[0].bounds.min, Vec2(0));
    EXPECT_EQ(offcuts[0].bitmap.At(100, 90), kPaint);
    EXPECT_EQ(sheet.At(100, 90).a, 0);
    EXPECT_EQ(sheet.At(5, 90), kPaint);
    EXPECT_EQ(offcuts[0].bitmap.At(5, 90).a, 0);
    EXPECT_NEAR(Covered(sheet) + Covered(offcuts[0].bitmap), 200 * 200, 200);
}

TEST_F(CutMapTest, APathThatSeparatesNothingLeavesNoTrace) {
    const Bitmap whole = sheet;
    const std::vector<Path> paths{
        {}, {{1, 1}}, {{1, 1}, {1, 1}}, {{-3, -1}, {5, -1}}, {{-1, 1}, {1, 1}}, {{-1, 1.8F}, {3, 1.8F}}};
    for (const Path& path : paths) {
        EXPECT_TRUE(Cut(path).empty());
        EXPECT_TRUE(sheet == whole);
    }
}

TEST_F(CutMapTest, ALoopCutsAHoleAndACrossingLeavesNoThread) {
    EXPECT_EQ(Cut({{0.4F, 0.5F}, {1.5F, 0.5F}, {1, 1.3F}, {0.5F, 0.4F}}).size(), 1U);
    EXPECT_EQ(sheet.At(100, 80).a, 0);
    EXPECT_EQ(sheet.At(100, 20), kPaint);

    Cut({{-1, 1.4F}, {3, 1.4F}, {-1, 0}, {3, 0.2F}, {-1, 1}});
    EXPECT_NEAR(Covered(sheet), 200 * 60, 200);
}

TEST_F(CutMapTest, AnIslandOfOnePictureHoldsOnThroughAnother) {
    constexpr Rect kLow{{0.5F, 0.5F}, {1, 1}};
    for (const auto& [height, left] : {std::pair{0.2F, 2500}, {1.3F, 0}}) {
        Bitmap lock(50, 50, kPaint);
        const std::array stack{PlacedBitmap{&sheet, kSheet}, PlacedBitmap{&lock, kLow}};
        CutMap(stack, Path{{-1, height}, {3, height}}, kTop).Separate(lock, kLow);
        EXPECT_EQ(Covered(lock), left);
    }
}

TEST_F(CutMapTest, ScribblesNeverAddAnythingNorTakeTheRoot) {
    Random random(7);
    for (int cut = 0; cut <= 50; ++cut) {
        Path path(cut < 50 ? 4 : 5000);
        for (Vec2& point : path) point = {random.Float(-1, 3), random.Float(-1, 2.2F)};
        const Bitmap before = sheet;
        EXPECT_LE(std::ssize(Cut(path)), CutMap::kMostPieces);
        const auto isNoMoreSolid = [](Texel now, Texel then) { return now.a <= then.a; };
        ASSERT_TRUE(std::ranges::equal(sheet.Texels(), before.Texels(), isNoMoreSolid));
    }
    EXPECT_EQ(sheet.At(100, 180), kPaint);
}

}  // namespace
}  // namespace engine
