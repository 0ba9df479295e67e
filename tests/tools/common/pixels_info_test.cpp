/*
 * Paints small pictures with PixelsInfo and compares the texels and its two counts,
 * `currentFilling` and `tinted`, with expected values. Recorded builds a picture that is ready to
 * paint, BrushOf turns a mask into a brush, and Stamp applies a stroke at a point. Tables cover a
 * single texel under mixes of preparation, rule and stroke, and larger pictures cover clipping,
 * the search for open parts and the compression of records.
 */
#include "tools/common/pixels_info.h"

#include <gtest/gtest.h>

#include "tools/makeup/air_cushion.h"
#include "tools/makeup/diy_lipstick.h"
#include "tools/makeup/eyebrow_pencil.h"

namespace tools {
namespace {

constexpr Color kRed{1, 0, 0, 1};

Brush BrushOf(const Bitmap& mask) {
    Brush brush;
    for (int y = 0; y < mask.Height(); ++y) brush.SampleRow(mask, y);
    return brush;
}

PixelsInfo Recorded(Bitmap picture, Preparation preparation, FillRule rule) {
    PixelsInfo info(nullptr, std::make_shared<Texture>(std::move(picture)));
    // Set ahead of recording, because the preparation shows without any stamp: the cases with none
    // expect texels already primed or cleared.
    info.preparation = preparation;
    info.fillRule = rule;
    while (!info.IsRecorded()) info.RecordColumns(5);
    return info;
}

TEST(PixelsInfo, PaintsATexelByTheRule) {
    using enum Preparation;
    using enum FillRule;
    const Stroke erase{SmearMode::Hide, false, 0, kRed};
    const Stroke flat{SmearMode::Fill, false, 0, kRed};
    const Stroke eraser{SmearMode::Fill, true, 0, kClear};
    const auto by = [](const PainterRules& rules) { return Stroke{SmearMode::Fill, true, rules.gradientStep, kRed}; };
    // Each stamp adds a tenth. A picture alpha of 242 is 0.949, so nine stamps give 230 and fall
    // short, and the tenth gives 255 and finishes the texel.
    const Stroke wipe = by({});
    // Each pat adds a half. With an alpha of 204, which is 0.8, one pat gives 128 and the second
    // finishes at 255. An alpha of 100 is passed by the first pat, so the texel stays at 128 after
    // that.
    const Stroke cushion = by(airCushion::kPainting);
    const Stroke lips = by(DiyLipstick::kPainting);
    // Each stamp adds a fifth. An unprepared texel goes on from its own alpha of 51, one fifth, to
    // 102, while a rewound one starts from zero and needs five stamps.
    const Stroke pencil = by(EyebrowPencil::kPainting);
    // With a step of zero the brush's alpha sets the blend. Over a cleared texel it gives 128 and
    // then 192, as each stamp covers half of what is left. The shape's own alpha is the ceiling,
    // so 77 stays 77.
    const Stroke soft{SmearMode::Fill, true, 0, kRed};
    const struct {
        const char* name;
        std::uint8_t alpha;
        Preparation preparation;
        FillRule rule;
        Stroke stroke;
        int stamps;
        Texel expected;
        int finished;
    } cases[] = {
        {"erased and counted once", 200, None, Reveal, erase, 3, {255, 255, 255, 0}, 1},
        {"a clear texel never counts", 0, None, Reveal, erase, 1, {255, 255, 255, 0}, 0},
        {"cleared until stamped", 200, Clear, Reveal, flat, 0, {255, 255, 255, 0}, 0},
        {"revealed at once", 200, Clear, Reveal, flat, 1, {0, 0, 100, 200}, 1},
        {"0.95 is open after nine tenths", 242, Clear, Reveal, wipe, 9, {0, 0, 100, 230}, 0},
        {"and finished by the tenth", 242, Clear, Reveal, wipe, 10, {0, 0, 100, 255}, 1},
        {"0.8 after one pat", 204, Clear, Reveal, cushion, 1, {0, 0, 100, 128}, 0},
        {"0.8 after two pats", 204, Clear, Reveal, cushion, 2, {0, 0, 100, 255}, 1},
        {"a finished texel stays", 100, Clear, Reveal, cushion, 2, {0, 0, 100, 128}, 1},
        {"primed lips", 90, Prime, Tint, flat, 0, {252, 244, 223, 255}, 0},
        {"tinted, never finished", 90, Prime, Tint, flat, 2, {255, 0, 0, 255}, 0},
        {"no tint outside the shape", 0, Prime, Tint, flat, 1, {0, 0, 100, 0}, 0},
        {"a tint rises past its own alpha", 51, Prime, Tint, lips, 4, {255, 0, 0, 102}, 0},
        {"an unprepared tint starts from its own alpha", 51, None, Tint, pencil, 1, {255, 0, 0, 102}, 0},
        {"five fifths are opaque", 51, Rewind, Tint, pencil, 5, {255, 0, 0, 255}, 0},
        {"soft over clear, and counted", 255, Clear, SoftTint, soft, 1, {255, 0, 0, 128}, 1},
        {"soft builds up, counted once", 255, Clear, SoftTint, soft, 2, {255, 0, 0, 192}, 1},
        {"soft is capped", 77, Clear, SoftTint, soft, 1, {255, 0, 0, 77}, 1},
        {"soft over opaque", 255, None, SoftTint, soft, 1, {128, 0, 50, 255}, 1},
        {"no soft tint outside the shape", 0, None, SoftTint, soft, 1, {0, 0, 100, 0}, 0},
        {"the eraser counts nothing", 255, None, SoftTint, eraser, 1, {128, 128, 178, 0}, 0},
    };
    // The mask's alpha of 128 shows only in the strokes without a step; the flat and stepped ones
    // reach their full values with it.
    const Brush brush = BrushOf(Bitmap(2, 2, {255, 255, 255, 128}));
    for (const auto& c : cases) {
        PixelsInfo info = Recorded(Bitmap(1, 1, {0, 0, 100, c.alpha}), c.preparation, c.rule);
        for (int i = 0; i < c.stamps; ++i) info.Stamp(brush, {0, 0}, c.stroke);
        EXPECT_EQ(info.main_tex->Pixels().At(0, 0), c.expected) << c.name;
        EXPECT_EQ(info.currentFilling, c.finished) << c.name;
    }
}

// The pencil tells a brow coloured in by its texels in full colour: each counts once, however often it is gone over,
// and also after a new colour has made the gradient start again.
TEST(PixelsInfo, AGradualTintCountsATexelOnceWhenItFirstShowsInFullColour) {
    using enum Preparation;
    const Stroke pencil{SmearMode::Fill, true, EyebrowPencil::kPainting.gradientStep, kRed};
    const struct {
        const char* name;
        std::uint8_t alpha;
        Preparation preparation;
        int stamps;
        bool rewound;
        int tinted;
    } cases[] = {
        {"four fifths are not yet full", 51, Rewind, 4, false, 0},
        {"the fifth is", 51, Rewind, 5, false, 1},
        {"gone over again, still one", 51, Rewind, 9, false, 1},
        {"an opaque shape at the first stamp", 255, None, 1, false, 1},
        {"a new colour does not count it again", 255, None, 6, true, 1},
        {"nothing outside the shape", 0, None, 5, false, 0},
    };
    const Brush brush = BrushOf(Bitmap(2, 2, {255, 255, 255, 128}));
    for (const auto& c : cases) {
        PixelsInfo info = Recorded(Bitmap(1, 1, {0, 0, 100, c.alpha}), c.preparation, FillRule::Tint);
        for (int i = 0; i < c.stamps; ++i) {
            info.Stamp(brush, {0, 0}, pencil);
            // In the rewound case the first of six stamps fills the opaque shape and is counted.
            // After the rewind five more fifths bring it to full colour again, without a second
            // count.
            if (c.rewound && i == 0) info.RewindGradient();
        }
        EXPECT_EQ(info.tinted, c.tinted) << c.name;
        EXPECT_EQ(info.currentFilling, 0) << c.name;
    }
}

TEST(PixelsInfo, AStampIsCentredAndClippedAtTheEdges) {
    const Brush brush = BrushOf(Bitmap(21, 21, {255, 255, 255, 255}));
    // The brush reaches 10 texels to each side. At (0, 0) columns and rows 0 to 10 are covered, 11
    // by 11; at (49, 39) only column 39 and row 29; at (50, 15) nothing.
    for (const auto& [centre, covered] :
         {std::pair{Int2(20, 15), 21 * 21}, {{0, 0}, 11 * 11}, {{39, 15}, 11 * 21}, {{49, 39}, 1}, {{50, 15}, 0}}) {
        PixelsInfo info = Recorded(Bitmap(40, 30, {9, 9, 9, 255}), Preparation::None, FillRule::Reveal);
        info.Stamp(brush, centre, {});
        EXPECT_EQ(info.currentFilling, covered);
        EXPECT_EQ(std::ranges::count(info.main_tex->Pixels().Texels(), Texel{255, 255, 255, 0}), covered);
    }
}

TEST(PixelsInfo, FindsThePartWithTheMostTexelsStillOpen) {
    const Brush brush = BrushOf(Bitmap(21, 21, {255, 255, 255, 255}));
    // The parts are 20 by 20. Unpainted, all four tie and the first is taken. In the second case
    // columns and rows 21 to 39 stay open, with 30 as their middle. In the third, columns 0 to 19
    // do, and 9.5 is cut to 9.
    for (const auto& [stamps, expected] : {std::pair{std::vector<Int2>{}, Int2(9, 9)},
                                           {{{10, 10}, {10, 30}, {30, 10}}, {30, 30}},
                                           {{{10, 10}, {30, 30}, {30, 10}}, {9, 30}}}) {
        Bitmap picture(40, 40, {9, 9, 9, 255});
        PixelsInfo info = Recorded(picture, Preparation::None, FillRule::Reveal);
        for (const Int2 centre : stamps) info.Stamp(brush, centre, {});
        EXPECT_EQ(info.MostOpenPart(2), expected) << stamps.size() << " stamps";
    }
}

TEST(PixelsInfo, RecordsLeftAloneAreCompressedAndPaintingGoesOnFromThem) {
    Bitmap picture(64, 64, {0, 0, 100, 242});
    for (int y = 0; y < 8; ++y) std::ranges::fill(picture.Row(y), Texel{});
    PixelsInfo info = Recorded(picture, Preparation::Clear, FillRule::Reveal);
    const Stroke wipe{SmearMode::Fill, true, PainterRules{}.gradientStep, kRed};
    const Brush brush = BrushOf(Bitmap(1, 1, {255, 255, 255, 255}));
    // Nine tenths stay just below the alpha of 242, so the tenth stamp, after the compression,
    // finishes the texel only if the first nine were kept.
    for (int i = 0; i < 9; ++i) info.Stamp(brush, {30, 30}, wipe);
    const std::size_t thawed = info.RecordBytes();

    // The records were in use just now, so the first call freezes nothing; the second finds them
    // untouched since.
    ASSERT_FALSE(engine::Freezable::FreezeUntouched(100));
    ASSERT_TRUE(engine::Freezable::FreezeUntouched(110));
    EXPECT_LT(info.RecordBytes(), thawed / 20);
    EXPECT_TRUE(info.IsOpen({30, 30}));
    EXPECT_FALSE(info.IsOpen({30, 3})) << "a clear texel is never open";
    info.Stamp(brush, {30, 30}, wipe);
    EXPECT_EQ(info.main_tex->Pixels().At(30, 30), (Texel{0, 0, 100, 255}));
    EXPECT_EQ(info.currentFilling, 1);
    EXPECT_FALSE(info.IsOpen({30, 30}));
    EXPECT_EQ(info.RecordBytes(), thawed);

    info.Restore();
    EXPECT_EQ(info.main_tex->Pixels(), picture);
}

}  // namespace
}  // namespace tools
