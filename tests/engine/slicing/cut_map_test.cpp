/*
 * Cuts small painted bitmaps along paths and checks which texels fall and which stay. A CutMap is
 * built from a stack of placed pictures, a path and a root; Separate then takes the fallen paint
 * out of one picture in place and returns it as offcuts. The fixture's sheet covers 2 by 2 units
 * with 200 by 200 texels, row 0 lowest, so texel (100, 90) lies at about (1, 0.9). Cuts made in a
 * row on one sheet add up.
 */
#include "engine/slicing/cut_map.h"

#include <gmock/gmock.h>

#include <bit>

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
    // At x = 0.05 the cut runs at about y = 0.76 and at x = 1 it peaks at y = 1, so texel (100,
    // 90) falls while texel (5, 90) stays above the line.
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
    // In turn: no point, one point, a stroke of no length, a line below the sheet, a cut that
    // stops halfway, and a line straight through the root.
    const std::vector<Path> paths{
        {}, {{1, 1}}, {{1, 1}, {1, 1}}, {{-3, -1}, {5, -1}}, {{-1, 1}, {1, 1}}, {{-1, 1.8F}, {3, 1.8F}}};
    for (const Path& path : paths) {
        EXPECT_TRUE(Cut(path).empty());
        EXPECT_TRUE(sheet == whole);
    }
}

TEST_F(CutMapTest, ALoopCutsAHoleAndACrossingLeavesNoThread) {
    // The last stroke crosses the first near x = 0.56 and so closes a triangle around texel (100,
    // 80); texel (100, 20) lies below it and still hangs on around the hole.
    EXPECT_EQ(Cut({{0.4F, 0.5F}, {1.5F, 0.5F}, {1, 1.3F}, {0.5F, 0.4F}}).size(), 1U);
    EXPECT_EQ(sheet.At(100, 80).a, 0);
    EXPECT_EQ(sheet.At(100, 20), kPaint);

    // The first stroke runs level at y = 1.4 and the rest stay below it, so just the 60 rows above
    // are left.
    Cut({{-1, 1.4F}, {3, 1.4F}, {-1, 0}, {3, 0.2F}, {-1, 1}});
    EXPECT_NEAR(Covered(sheet), 200 * 60, 200);
}

TEST_F(CutMapTest, AnIslandOfOnePictureHoldsOnThroughAnother) {
    constexpr Rect kLow{{0.5F, 0.5F}, {1, 1}};
    // The lock does not reach the root and hangs by the sheet's paint: a cut at 0.2 passes beneath
    // it and all 50 * 50 texels stay, one at 1.3 parts it from the root and none do.
    for (const auto& [height, left] : {std::pair{0.2F, 2500}, {1.3F, 0}}) {
        Bitmap lock(50, 50, kPaint);
        const std::array stack{PlacedBitmap{&sheet, kSheet}, PlacedBitmap{&lock, kLow}};
        CutMap(stack, Path{{-1, height}, {3, height}}, kTop).Separate(lock, kLow);
        EXPECT_EQ(Covered(lock), left);
    }
}

// The sheet's piece spans the square, but the lock has paint only in its corner, and its piece holds just that.
TEST_F(CutMapTest, APieceOfAPictureIsCutDownToWhatItTakesWithAClearRim) {
    Bitmap lock(200, 200);
    for (int y = 0; y < 30; ++y) std::ranges::fill(lock.Row(y).subspan(0, 30), kPaint);
    const std::array stack{PlacedBitmap{&sheet, kSheet}, PlacedBitmap{&lock, kSheet}};
    const auto offcuts = CutMap(stack, Path{{-1, 0.5F}, {3, 0.5F}}, kTop).Separate(lock, kSheet);
    ASSERT_EQ(offcuts.size(), 1U);
    const Bitmap& piece = offcuts[0].bitmap;
    // The 30 painted texels get 10 clear ones on the far side; on the near side the picture ends,
    // so the piece still starts at 0.
    EXPECT_EQ(piece.Width(), 40);
    EXPECT_EQ(piece.Height(), 40);
    EXPECT_EQ(offcuts[0].bounds.min, Vec2(0));
    EXPECT_EQ(Covered(piece), 30 * 30);
    EXPECT_EQ(Covered(lock), 0);
}

TEST_F(CutMapTest, APieceThatMissesAPictureOfTheStackTakesNothingFromIt) {
    constexpr Rect kCorner{{0.1F, 0.1F}, {0.4F, 0.4F}};
    Bitmap lock(30, 30, kPaint);
    const std::array stack{PlacedBitmap{&sheet, kSheet}, PlacedBitmap{&lock, kCorner}};
    // The root is at x = 1, so the strip right of 1.5 falls; the lock ends at x = 0.4, well on the
    // side that stays.
    const CutMap map(stack, Path{{1.5F, -1}, {1.5F, 3}}, kTop);
    EXPECT_TRUE(map.Separate(lock, kCorner).empty());
    EXPECT_EQ(Covered(lock), 30 * 30);
    EXPECT_EQ(map.Separate(sheet, kSheet).size(), 1U);
}

TEST_F(CutMapTest, ScribblesNeverAddAnythingNorTakeTheRoot) {
    Random random(7);
    for (int cut = 0; cut <= 50; ++cut) {
        // Fifty short paths wear down the same sheet one after another, then one of 5000 points
        // has to keep within kMostPieces too.
        Path path(cut < 50 ? 4 : 5000);
        for (Vec2& point : path) point = {random.Float(-1, 3), random.Float(-1, 2.2F)};
        const Bitmap before = sheet;
        EXPECT_LE(std::ssize(Cut(path)), CutMap::kMostPieces);
        const auto isNoMoreSolid = [](Texel now, Texel then) { return now.a <= then.a; };
        ASSERT_TRUE(std::ranges::equal(sheet.Texels(), before.Texels(), isNoMoreSolid));
    }
    EXPECT_EQ(sheet.At(100, 180), kPaint);
}

/// Every texel that a cut leaves and takes, with the pieces' numbers and places, in one number.
std::uint64_t Fingerprint(const Bitmap& rest, const std::vector<CutMap::Offcut>& offcuts) {
    std::uint64_t hash = 0xcbf29ce484222325U;
    // Multiplying after each xor makes the order of the values count, not just the values.
    const auto add = [&](std::uint64_t value) { hash = (hash ^ value) * 0x100000001b3U; };
    const auto addBitmap = [&](const Bitmap& bitmap) {
        add(static_cast<std::uint64_t>(bitmap.Width()) << 32U | static_cast<std::uint64_t>(bitmap.Height()));
        for (const Texel texel : bitmap.Texels()) add(std::bit_cast<std::uint32_t>(texel));
    };
    addBitmap(rest);
    for (const CutMap::Offcut& offcut : offcuts) {
        add(static_cast<std::uint64_t>(offcut.piece));
        for (const float corner : {offcut.bounds.min.x, offcut.bounds.min.y, offcut.bounds.max.x, offcut.bounds.max.y})
            add(std::bit_cast<std::uint32_t>(corner));
        addBitmap(offcut.bitmap);
    }
    return hash;
}

// Two pictures of other densities than the grid, with soft edges, holes and loose strands, cut along scribbles: what
// each cut gives must not change by so much as a texel.
TEST(CutMap, GivesTheSameTexelsAsEver) {
    // One generator feeds the pictures and paths of all the rounds, so a draw that is added,
    // dropped or moved changes the fingerprints from there on.
    Random random(11);
    const auto picture = [&](int width, int height) {
        Bitmap bitmap(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const bool isStrand = (x / 7 + y / 31) % 3 != 0;
                const auto alpha = static_cast<std::uint8_t>(isStrand ? random.Int(1, 255) : random.Int(0, 1) * 40);
                bitmap.At(x, y) = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 90, alpha};
            }
        }
        return bitmap;
    };
    constexpr Rect kLock{{0.3F, -0.4F}, {1.7F, 1.2F}};
    const std::vector<std::uint64_t> expected{0xe58781192cb407b7U, 0xe02134fbd1a80d80U, 0xd5929d89adbdfed1U,
                                              0x7d2f85991462f3b0U, 0x91cace714445bce0U, 0xc01f12fdec250e19U};
    for (const std::uint64_t fingerprint : expected) {
        Bitmap sheet = picture(173, 151);
        Bitmap lock = picture(61, 97);
        Path path(random.Int(2, 12));
        for (Vec2& point : path) point = {random.Float(-0.5F, 2.5F), random.Float(-0.5F, 1.6F)};
        const std::array stack{PlacedBitmap{&sheet, kSheet}, PlacedBitmap{&lock, kLock}};
        const CutMap map(stack, path, kTop);
        std::vector<CutMap::Offcut> offcuts = map.Separate(sheet, kSheet);
        // The same map serves both pictures. The lock's pieces go after the sheet's, and the
        // fingerprint depends on that order.
        std::ranges::move(map.Separate(lock, kLock), std::back_inserter(offcuts));
        const std::uint64_t both = Fingerprint(sheet, offcuts) ^ Fingerprint(lock, {});
        EXPECT_EQ(both, fingerprint);
    }
}

}  // namespace
}  // namespace engine
