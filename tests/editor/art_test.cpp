/*
 * Bakes small SVG drawings into a pack and reads back the texels, the sprite values and the
 * reported problems. A test hands its files to ProblemsOf or BakeWith, and only then can TexelOf
 * and SpriteOf look at the result. The cases cover cutting out, blur, borrowed drawings, repeated
 * bakes and the lines named in errors.
 */
#include "editor/bake_fixture.h"
#include "engine/graphics/png.h"

namespace editor {
namespace {

using engine::AssetKind;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class BakedArt : public BakeFixture {
protected:
    /// Red, green, blue and alpha of a texel, counted from the bottom left.
    std::vector<int> TexelOf(const std::string& sprite, int x, int y) const {
        const auto texel = engine::DecodePng(Read(AssetKind::Picture, sprite)).Row(y)[x];
        return {texel.r, texel.g, texel.b, texel.a};
    }

    std::string SpriteOf(const std::string& name) const { return Show(ReadValue(AssetKind::Sprite, name)); }
};

TEST_F(BakedArt, EachGroupIsCutOutByItselfWithStraightAlpha) {
    // The large rectangle belongs to no sprite and would cover both of them if it were drawn
    // along. The lid is baked although it is set not to display.
    ASSERT_THAT(ProblemsOf({{"art/box/a.svg", Svg(R"(
        <rect x='-500' y='-500' width='1000' height='1000'/>
        <g id='lid' data-sprite='' data-pivot='-100 230' display='none' data-border='5 0 5 0'>
            <rect x='-100' y='200' width='40' height='30' fill='#f00' opacity='0.2'/></g>
        <g id='wall' data-sprite='' data-box='0 0 100 60' data-density='0.5'>
            <rect width='900' height='30' fill='#00f'/></g>)")}}),
                IsEmpty());

    // The 40 by 30 drawing gets 2 empty texels on every side. The pivot is its lower left corner,
    // as y points down in SVG, and so lands on 2, 2. The borders of 5 grow by the same margin to
    // 7, while those of 0 stay 0.
    EXPECT_EQ(SpriteOf("box/lid"), "{width: 44, height: 34, pivot: [2, 2], density: 1, border: [7, 0, 7, 0]}");
    // An opacity of 0.2 gives an alpha of 51, and red stays at 255 because the colour is not
    // multiplied by it.
    EXPECT_THAT(TexelOf("box/lid", 2, 2), ElementsAre(255, 0, 0, 51));
    EXPECT_EQ(TexelOf("box/lid", 1, 2)[3], 0);
    // A given box sets the size without a margin: 100 by 60 at density 0.5 makes 50 by 30, and the
    // rectangle is cut at the box's edge. It fills the upper half, so row 15 is its lowest and row
    // 14 is empty.
    EXPECT_EQ(SpriteOf("box/wall"), "{width: 50, height: 30, pivot: [25, 15], density: 0.5, border: [0, 0, 0, 0]}");
    EXPECT_THAT(TexelOf("box/wall", 49, 15), ElementsAre(0, 0, 255, 255));
    EXPECT_EQ(TexelOf("box/wall", 49, 14)[3], 0);
}

TEST_F(BakedArt, ABlurFadesOutInsideThePicture) {
    ASSERT_THAT(ProblemsOf({{"art/fx/a.svg", Svg(R"(
        <filter id='soft' x='-5' y='-5' width='11' height='11'><feGaussianBlur stdDeviation='6'/></filter>
        <g id='glow' data-sprite=''><rect width='20' height='20' transform='scale(3)' filter='url(#soft) '/></g>)")}}),
                IsEmpty());

    const int width = ReadValue(AssetKind::Sprite, "fx/glow").At("width").AsInt();
    // The scale of 3 makes the square 60 wide and the blur's deviation 18. The picture must leave
    // more than two deviations on each side, and the next check finds the blur almost gone near
    // the edge.
    EXPECT_GT(width, 60 + 4 * 18);
    EXPECT_LE(TexelOf("fx/glow", 2, width / 2)[3], 2);
}

TEST_F(BakedArt, ASheetBorrowsAndRecolours) {
    ASSERT_THAT(ProblemsOf({{"art/common/chair.svg", Svg(R"(<style>.cloth { fill: #f00 }</style>
                                <g id='chair' data-sprite=''><rect class='cloth' width='4' height='4'/></g>)")},
                            {"art/anna/sheet.yaml", "{include: [common/chair.svg], style: '.cloth { fill: #0f0 }'}"}}),
                IsEmpty());

    // The sheet's style recolours only its own copy, so the shared chair must still be red.
    EXPECT_THAT(TexelOf("common/chair", 3, 3), ElementsAre(255, 0, 0, 255));
    EXPECT_THAT(TexelOf("anna/chair", 3, 3), ElementsAre(0, 255, 0, 255));
}

TEST_F(BakedArt, OnlySpritesThatAnEditReachesAreRenderedAgain) {
    // The colour reaches the shaded sprite through two gradients, one referring to the other. An
    // edit to the stops must be followed along that chain, while the plain sprite is left alone.
    const auto drawing = [](const std::string& colour) -> Files {
        return {{"art/s/a.svg", Svg("<linearGradient id='stops'><stop stop-color='" + colour + R"('/></linearGradient>
            <linearGradient id='shaded' href='#stops'/>
            <g id='shaded' data-sprite=''><rect width='4' height='4' fill='url(#shaded) '/></g>
            <g id='plain' data-sprite=''><rect width='4' height='4'/></g>)")}};
    };
    EXPECT_EQ(BakeWith(drawing("#f00")).rendered, 2);
    const auto first = engine::ReadFile(options.pack);
    EXPECT_EQ(BakeWith(drawing("#00f")).rendered, 1);
    EXPECT_THAT(TexelOf("s/shaded", 3, 3), ElementsAre(0, 0, 255, 255));
    // Going back to the first colour renders nothing, so results from earlier bakes are kept, not
    // just the latest. The pack must also come out the same byte for byte.
    EXPECT_EQ(BakeWith(drawing("#f00")).rendered, 0);
    EXPECT_TRUE(engine::ReadFile(options.pack) == first);
}

TEST_F(BakedArt, MistakesAreReportedAtTheirLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"<g id='a' data-sprite=''/>", "a.svg:2: s/a: draws nothing"},
        {"<g id='a' data-sprite=''>\n<rect fill='url(#gone)'/></g>", "a.svg:3: nothing has the id 'gone'"},
        {"<g id='a' data-sprite='' data-box='0 0 wide 4'/>", "a.svg:2: 'data-box' needs 4 numbers"},
        {"<g id='a' data-sprite='' data-box='0 0 9000 4'/>", "a.svg:2: s/a: is 9000 by 4 texels"},
        {"<circle id='a' data-point=''/>\n<circle id='a' data-point=''/>", "a.svg:3: there is already a 's/a'"},
        {"<g>\n<g id='a' data-sprite=''/></g>", "a.svg:3: a sprite or a point needs an id"},
        {"\n<g>", "a.svg:3: Start-end tags mismatch"},
    };
    for (const auto& [body, problem] : cases) {
        EXPECT_THAT(ProblemsOf({{"art/s/a.svg", Svg(body)}}), ElementsAre(HasSubstr(problem)));
    }
}

}  // namespace
}  // namespace editor
