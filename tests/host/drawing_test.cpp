/*
 * Draws small scenes into an offscreen window and reads the pixels back, to check order, blending,
 * cameras with targets, clipping and lines. Two running counts of the renderer, batches drawn and
 * texels uploaded, show what work was saved: a test notes the count, draws, and looks at the
 * difference. Shots are read with row 0 at the bottom. At a camera size of 1 a unit is 100 pixels,
 * so a sprite at (0.3, 0.5) has its centre at pixel (80, 150).
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/assets/value_codec.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_world.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/png.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/tint.h"
#include "engine/input/input.h"
#include "engine/scene/clock.h"
#include "host/video/window.h"
#include "support/test_world.h"

namespace engine {
namespace {

constexpr Texel kBlack{0, 0, 0, 255};
constexpr Texel kRed{255, 0, 0, 255};
constexpr Texel kGreen{0, 255, 0, 255};
constexpr Texel kBlue{0, 0, 255, 255};
constexpr Texel kLit{255, 255, 255, 255};

// Allows each colour channel to be off by 3, for rounding in blending and filtering. Alpha is not
// compared, so texels of alpha 254 and 255 look alike here.
MATCHER_P(LooksLike, expected, "") {
    *result_listener << int{arg.r} << ' ' << int{arg.g} << ' ' << int{arg.b};
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b)}) <= 3;
}

/// A black screen of 100 by 200 pixels, on which a texel is a pixel, in a window with bars at its sides or without.
class Drawing : public support::WorldTest {
protected:
    explicit Drawing(Int2 size = {100, 200}) : window({.size = size, .offscreen = true}) {
        Global<Screen>().size = window.ScreenSize();
        camera.size = 1;
        camera.background = ToColor(kBlack);
    }

    // Every call makes a texture of its own, so two sprites shown this way do not share one even
    // if their colours match.
    SpriteRenderer& Show(Bitmap bitmap, Node* parent = nullptr) {
        auto& shown = (parent ? *parent : world.Scene()).AddChild("Sprite").Add<SpriteRenderer>();
        shown.sprite = Sprite::Over(std::make_shared<Texture>(std::move(bitmap)));
        return shown;
    }
    // Reading the screen completes the drawing, so a count of batches taken before a shot and one
    // taken after it enclose the whole frame.
    Bitmap Shot() {
        DrawWorld(renderer);
        return renderer.ReadScreen();
    }
    Texel Middle() { return Shot().At(50, 100); }

    static Bitmap RedOverBlue() {
        Bitmap bitmap(40, 40, kRed);
        // Row 0 is the lowest, so filling the first 20 rows puts the blue beneath the red.
        for (int y = 0; y < 20; ++y) std::ranges::fill(bitmap.Row(y), kBlue);
        return bitmap;
    }

    // Must stay above the renderer, which is a reference taken from it; members are initialized in
    // this order.
    host::Window window;
    Renderer& renderer = window.GetRenderer();
    Camera& camera = AddNode("Camera").Add<Camera>();
};

// Each step gives the hidden sprite an advantage of the next higher rank. Green wins by coming
// later, red by being nearer, green by its order, red by its layer. Limiting the camera's front
// layer then leaves red out altogether, and without green the background remains.
TEST_F(Drawing, GoesByLayerThenOrderThenDepthThenDocument) {
    auto& red = Show({20, 20, kRed});
    auto& green = Show({20, 20, kGreen});
    EXPECT_THAT(Middle(), LooksLike(kGreen));
    red.GetNode().SetPosition({0, 0, -1});
    EXPECT_THAT(Middle(), LooksLike(kRed));
    green.order = 1;
    EXPECT_THAT(Middle(), LooksLike(kGreen));
    red.layer = SortingLayer::Tool;
    EXPECT_THAT(Middle(), LooksLike(kRed));
    camera.frontLayer = SortingLayer::Default;
    EXPECT_THAT(Middle(), LooksLike(kGreen));
    green.GetNode().SetActive(false);
    EXPECT_THAT(Middle(), LooksLike(kBlack));
}

TEST_F(Drawing, ATintFadesAllBelowIt) {
    Node& group = AddNode("Group");
    group.Add<Tint>().color = {1, 1, 0, 0.5F};
    Show({20, 20, kLit}, &group);
    // White times the yellow tint at half strength over black: 255 * 0.5 is about 128 in red and
    // green, and blue stays 0.
    EXPECT_THAT(Middle(), LooksLike(Texel{128, 128, 0, 255}));
}

TEST_F(Drawing, YIsUpOnTheScreenAndInATarget) {
    // Half a unit up puts the centre at row 150 and the picture on rows 130 to 170, so red is
    // expected at 160 and blue at 140. A flipped picture would miss both places.
    Show(RedOverBlue()).GetNode().SetPosition({0, 0.5F, 0});
    auto& second = AddNode("Second").Add<Camera>();
    second.size = 1;
    second.target.texture = Texture::MakeTarget(100, 200);
    camera.GetNode().Restart();

    const Bitmap screen = Shot();
    for (const Bitmap& picture : {screen, renderer.ReadPixels(*second.target.texture)}) {
        EXPECT_THAT(picture.At(50, 160), LooksLike(kRed));
        EXPECT_THAT(picture.At(50, 140), LooksLike(kBlue));
    }
}

TEST_F(Drawing, WhatAnOpaqueQuadOverTheWholeScreenHidesIsNotDrawn) {
    // Twenty texels scaled by 10 are 200 pixels, enough to cover the screen of 100 by 200.
    Show({20, 20, kRed}).GetNode().SetLocalScale({10, 10, 1});
    auto& cover = Show({20, 20, kGreen});
    cover.order = 1;
    cover.GetNode().SetLocalScale({10, 10, 1});
    Shot();
    std::size_t drawn = renderer.DrawnBatches();
    EXPECT_THAT(Middle(), LooksLike(kGreen));
    // One batch for the cover; the red beneath it is left out.
    EXPECT_EQ(renderer.DrawnBatches() - drawn, 1);

    // At half strength the cover hides nothing, so both are drawn and mix to equal parts of red
    // and green.
    cover.color.a = 0.5F;
    drawn = renderer.DrawnBatches();
    EXPECT_THAT(Middle(), LooksLike(Texel{128, 128, 0, 255}));
    EXPECT_EQ(renderer.DrawnBatches() - drawn, 2);

    cover.color.a = 1;
    // Now 10 pixels wide, from 45 to 55, so the red must be drawn again and show at column 5.
    cover.GetNode().SetLocalScale({0.5F, 10, 1});
    EXPECT_THAT(Shot().At(5, 100), LooksLike(kRed));
}

TEST_F(Drawing, CallsOnOneTextureJoinAcrossOthersThatTheyDoNotMeet) {
    // A shade short of opaque, so that none hides another.
    const auto nearly = [](Texel texel) { return Texel{texel.r, texel.g, texel.b, 254}; };
    auto& first = Show({20, 20, nearly(kRed)});
    first.GetNode().SetPosition({-0.3F, 0.5F, 0});
    auto& between = Show({20, 20, nearly(kGreen)});
    between.order = 1;
    between.GetNode().SetPosition({0.3F, 0.5F, 0});
    auto& again = AddNode("Again").Add<SpriteRenderer>();
    // The same sprite and so the same texture as the first, which is what lets the two be joined.
    again.sprite = first.sprite;
    again.order = 2;
    // In the first place the sprite lies clear of the green and can be drawn along with the first:
    // two batches. In the second it lies on the green at pixel (80, 150), where joining would put
    // it underneath, so it takes a third batch.
    for (const auto& [place, batches, onTheGreen] :
         {std::tuple{Vec3(-0.3F, -0.5F, 0), 2, kGreen}, {Vec3(0.3F, 0.5F, 0), 3, kRed}}) {
        again.GetNode().SetPosition(place);
        Shot();
        const std::size_t drawn = renderer.DrawnBatches();
        const Bitmap shot = Shot();
        EXPECT_EQ(renderer.DrawnBatches() - drawn, batches);
        EXPECT_THAT(shot.At(20, 150), LooksLike(kRed));
        EXPECT_THAT(shot.At(80, 150), LooksLike(onTheGreen));
        EXPECT_THAT(shot.At(20, 50), LooksLike(batches == 2 ? kRed : kBlack));
    }
}

// Counts the pixels that differ by more than the matcher allows. Both pictures must be of one
// size, since the second is read at the coordinates of the first.
int PixelsUnlike(const Bitmap& shot, const Bitmap& expected) {
    int unlike = 0;
    for (int y = 0; y < shot.Height(); ++y) {
        for (int x = 0; x < shot.Width(); ++x)
            unlike += testing::Value(shot.At(x, y), LooksLike(expected.At(x, y))) ? 0 : 1;
    }
    return unlike;
}

/// Room for quads that hide more pixels than are worth cutting round: the game's area is 400 pixels high.
class DrawingOnALargeScreen : public Drawing {
protected:
    // Twice the camera size on twice the height keeps a texel to a pixel.
    DrawingOnALargeScreen() : Drawing({400, 400}) { camera.size = 2; }
};

TEST_F(DrawingOnALargeScreen, AnOpaqueQuadLeavesOutJustWhatItPaintsOver) {
    Show({400, 400, kRed}).GetNode().SetLocalScale({0.9F, 0.9F, 1});
    Bitmap nearlyOpaque(200, 200, kGreen);
    // One texel short of opaque keeps this cover from hiding anything, so it gives the picture to
    // compare with. The trace of red that shows through is within the matcher's tolerance.
    nearlyOpaque.At(0, 0).a = 254;
    auto& cover = Show(std::move(nearlyOpaque));
    cover.order = 1;
    const auto blended = cover.sprite;
    const auto opaque = Sprite::Over(std::make_shared<Texture>(Bitmap(200, 200, kGreen)));
    // Off the pixel grid, upright and tilted, so that edges pass close by pixel centres.
    for (const Vec3 rotation : {Vec3(0), Vec3(0, 0, 4)}) {
        // The shift is 0.3 pixels across and 0.2 up, at 100 pixels a unit.
        cover.GetNode().SetLocalPose({{0.003F, 0.002F, 0}, rotation, Vec3(1)});
        cover.sprite = blended;
        const Bitmap drawnWhole = Shot();
        cover.sprite = opaque;
        Shot();
        const std::size_t drawn = renderer.DrawnBatches();
        const Bitmap drawnRound = Shot();
        // Four pieces of red and the green itself. A gap or an overlap along the cuts would show
        // in the comparison below.
        EXPECT_EQ(renderer.DrawnBatches() - drawn, 5) << "the red square in four pieces round the green";
        EXPECT_EQ(PixelsUnlike(drawnRound, drawnWhole), 0);
    }
}

TEST_F(DrawingOnALargeScreen, AQuadFromAPanelsOpaqueMiddleHidesWhatLiesBeneath) {
    // A hole on the middle's diagonal is passed by the lines that grow the opaque box, unless each corner is looked at.
    const auto panel = [](Texel middle, bool holed = false) {
        Bitmap bitmap(200, 200, kGreen);
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 200; ++x) {
                // Leaves a clear border of 20 texels, so the opaque middle runs from 20 to 179
                // both ways.
                if (std::min({x, y, 199 - x, 199 - y}) < 20) bitmap.At(x, y).a = 0;
            }
        }
        bitmap.At(100, 100) = middle;
        if (holed) bitmap.At(90, 90).a = 0;
        return std::make_shared<Texture>(std::move(bitmap));
    };
    // Alpha 254, so that it is blended whatever is drawn above it.
    Texture under(Bitmap(400, 400, {255, 0, 0, 254}));
    const auto quad = [](Vec2 low, Vec2 high, Vec2 uvLow, Vec2 uvHigh) {
        const auto corner = [&](Vec2 at) {
            return Vertex{low + (high - low) * at, uvLow + (uvHigh - uvLow) * at, kWhite};
        };
        // The corners go round the quad, from the low one by way of the right side.
        return std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
    };
    const auto draw = [&](Texture& over) {
        renderer.Begin(nullptr, ToColor(kBlack));
        renderer.DrawQuad(&under, quad({10.3F, 10.2F}, {280.3F, 380.2F}, {0, 0}, {1, 1}));
        // Shows texels 50 to 150 of the panel, well inside its opaque middle. The quad also lies
        // wholly within the red one, which leaves a piece on all four sides.
        renderer.DrawQuad(&over, quad({60.3F, 100.2F}, {240.3F, 300.2F}, {0.25F, 0.25F}, {0.75F, 0.75F}));
        const std::size_t drawn = renderer.DrawnBatches();
        // The quads are drawn when the screen is read, which has to happen before this function
        // returns: the panel passed in is a temporary that goes soon afterwards.
        Bitmap shot = renderer.ReadScreen();
        return std::pair(std::move(shot), renderer.DrawnBatches() - drawn);
    };
    // A centre texel of alpha 254 is enough to have the panel drawn without cutting, for
    // comparison.
    const auto [drawnWhole, whole] = draw(*panel({0, 255, 0, 254}));
    const auto [drawnRound, round] = draw(*panel(kGreen));
    EXPECT_EQ(whole, 2);
    EXPECT_EQ(round, 5) << "the red square in four pieces round the panel's middle";
    EXPECT_EQ(PixelsUnlike(drawnRound, drawnWhole), 0);
    // The hole at texel 90 lies in the part that is shown, so taking the middle for opaque would
    // leave black there instead of red.
    const Bitmap holedWhole = draw(*panel({0, 255, 0, 254}, true)).first;
    EXPECT_EQ(PixelsUnlike(draw(*panel(kGreen, true)).first, holedWhole), 0) << "the red beneath the hole shows";
}

TEST_F(Drawing, ATargetIsDrawnAgainOnlyWhenItsPictureChanges) {
    auto& shown = Show({20, 20, kRed});
    auto& second = AddNode("Second").Add<Camera>();
    second.size = 1;
    second.target.texture = Texture::MakeTarget(100, 200);
    second.background = ToColor(kBlack);
    camera.GetNode().Restart();
    const auto target = [&] { return renderer.ReadPixels(*second.target.texture).At(50, 100); };

    Shot();
    std::size_t drawn = renderer.DrawnBatches();
    Shot();
    // The one batch is the screen's; the target keeps its picture from the shot before.
    EXPECT_EQ(renderer.DrawnBatches() - drawn, 1);
    EXPECT_THAT(target(), LooksLike(kRed));

    Texture& texture = *shown.sprite->texture;
    for (int y = 0; y < texture.Height(); ++y) std::ranges::fill(texture.Edit(texture.Area()).Row(y), kBlue);
    texture.Apply();
    drawn = renderer.DrawnBatches();
    Shot();
    // New paint on the texture counts as a change of picture, so the target is drawn again along
    // with the screen.
    EXPECT_EQ(renderer.DrawnBatches() - drawn, 2);
    EXPECT_THAT(target(), LooksLike(kBlue));

    // Half a unit is 50 pixels, which takes the sprite of 20 off the middle. Nothing but its place
    // has changed, and that too must renew the target.
    shown.GetNode().SetPosition({0.5F, 0, 0});
    Shot();
    EXPECT_THAT(target(), LooksLike(kBlack));
    second.background = ToColor(kGreen);
    Shot();
    EXPECT_THAT(target(), LooksLike(kGreen));
}

TEST_F(Drawing, AnEditShowsOnceAppliedAndOnlyItsSurroundingsAreUploaded) {
    Texture& texture = *Show({600, 600, kRed}).sprite->texture;
    for (const float size : {1.0F, 2.5F}) {
        camera.size = size;
        // Besides noting the colour, this draws the picture at the new size, so a smaller copy
        // made for that size is not counted with the edit.
        const Texel before = Middle();
        const Texel paint = size == 1 ? kGreen : kBlue;
        const std::size_t uploaded = renderer.Uploader().UploadedTexels();
        // A block of 100 by 100 texels about the centre of the picture, where the middle pixel
        // looks.
        Bitmap& bitmap = texture.Edit({251, 251, 351, 351});
        for (int y = 251; y < 351; ++y) std::ranges::fill(bitmap.Row(y).subspan(251, 100), paint);
        EXPECT_THAT(Middle(), LooksLike(before));
        texture.Apply();
        EXPECT_THAT(Middle(), LooksLike(paint));
        // At most 20,000 texels for the edit, against 360,000 in the whole picture.
        EXPECT_LE(renderer.Uploader().UploadedTexels() - uploaded, 2 * 100 * 100);
    }
}

TEST_F(Drawing, ErasedTexelsLeaveNoWhiteFringe) {
    auto& shown = Show({8, 8, kRed});
    shown.GetNode().SetLocalScale({10, 10, 1});
    Shot();
    // Scaled by 10, the picture spans pixels 10 to 90, so column 4 is the band from 50 to 60 and
    // pixel 55 is its middle.
    for (int y = 0; y < 8; ++y) shown.sprite->texture->SetTexel(4, y, ToTexel(kClear));
    shown.sprite->texture->Apply();

    const Bitmap shot = Shot();
    EXPECT_LT(shot.At(55, 100).r, 30);
    // Red and black both lack green, so any green in this row would have come from the colour of
    // the erased texels.
    for (const Texel pixel : shot.Row(100)) EXPECT_EQ(pixel.g, 0);
}

TEST_F(Drawing, FineStripesShownSmallDoNotShimmer) {
    // Lit and black rows alternate, so an even average is 128 at whatever scale. A pixel that
    // picked single rows would come out too light or too dark.
    Bitmap stripes(401, 401, kBlack);
    for (int y = 0; y < stripes.Height(); y += 2) std::ranges::fill(stripes.Row(y), kLit);
    Show(stripes);
    for (const float scale : {0.2F, 0.3F, 0.436F, 0.5F}) {
        // The size is the number of texels to a pixel: 5 at a scale of 0.2, and 2 at 0.5.
        camera.size = 1 / scale;
        const Bitmap shot = Shot();
        for (int y = 90; y < 110; ++y) ASSERT_THAT(shot.At(50, y), LooksLike(Texel{128, 128, 128, 255})) << scale;
    }
}

TEST_F(Drawing, EachSizeOfCopyIsMadeOnceSomethingIsDrawnThatSize) {
    const std::size_t before = renderer.Uploader().UploadedTexels();
    const auto uploaded = [&] { return renderer.Uploader().UploadedTexels() - before; };
    Show({64, 64, kGreen});
    Shot();
    EXPECT_EQ(uploaded(), 64 * 64);
    camera.size = 4;
    EXPECT_THAT(Middle(), LooksLike(kGreen));
    // At four texels a pixel a copy of 16 by 16 is wanted. The 32 by 32 in between is not
    // uploaded, which makes 4096 + 256 texels.
    EXPECT_EQ(uploaded(), 64 * 64 + 16 * 16);
    // Both sizes stay, however often the size shown changes.
    for (const float size : {1.0F, 4.0F, 1.0F}) {
        camera.size = size;
        Shot();
    }
    EXPECT_EQ(uploaded(), 64 * 64 + 16 * 16);
}

// On a screen that shows two texels a pixel, whatever density the art has.
TEST_F(Drawing, PicturesOfThePackAreUploadedBeforeTheyAreFirstShown) {
    camera.size = 2;
    for (const double density : {1.0, 0.5, 2.0}) {
        Value sprite = Value::Map();
        sprite.Set("pivot", Value::List({15.0, 15.0}));
        sprite.Set("density", density);
        Assets assets(Pack::FromEntries({{{AssetKind::Picture, "later"}, EncodePng({30, 30, kGreen})},
                                         {{AssetKind::Sprite, "later"}, EncodeValue(sprite)}}));
        const auto later = assets.Load<Sprite>("later");
        // The picture is loaded but not yet on a node: this shot is the renderer's chance to
        // upload it ahead of time. The count is taken afterwards, so showing it must add nothing.
        Shot();
        const std::size_t uploaded = renderer.Uploader().UploadedTexels();
        Node& shown = AddNode("Later");
        shown.Add<SpriteRenderer>().sprite = later;
        EXPECT_THAT(Middle(), LooksLike(kGreen)) << density;
        EXPECT_EQ(renderer.Uploader().UploadedTexels(), uploaded) << density;
        shown.Destroy();
    }
}

// As the before-and-after view shows a customer: a second texture of the same picture, which must not take on the
// paint.
TEST_F(Drawing, TwoTexturesOfOnePictureShareItsCopiesUntilOneIsPainted) {
    Assets assets(Pack::FromEntries({{{AssetKind::Picture, "face"}, EncodePng({30, 30, kGreen})}}));
    const auto show = [&](const char* name, float x) {
        auto& shown = AddNode(name).Add<SpriteRenderer>();
        shown.sprite = Sprite::Over(Texture::Load(assets, "face"));
        // A quarter of a unit is 25 pixels, so the two pictures of 30 pixels stand clear of each
        // other.
        shown.GetNode().SetPosition({x, 0, 0});
        return shown.sprite->texture;
    };
    const auto painted = show("Painted", -0.25F);
    Shot();
    const std::size_t uploaded = renderer.Uploader().UploadedTexels();
    const auto untouched = show("Untouched", 0.25F);
    const auto pixelOf = [](const Bitmap& shot, float x) { return shot.At(static_cast<int>(50 + x * 100), 100); };

    Bitmap shot = Shot();
    EXPECT_THAT(pixelOf(shot, 0.25F), LooksLike(kGreen));
    // The second texture adds no upload, since it is shown from what the first one brought.
    EXPECT_EQ(renderer.Uploader().UploadedTexels(), uploaded);

    std::ranges::fill(painted->Edit(painted->Area()).Texels(), kBlue);
    painted->Apply();
    shot = Shot();
    // Painting one must part it from the shared copies, or the other would turn blue with it.
    EXPECT_THAT(pixelOf(shot, -0.25F), LooksLike(kBlue));
    EXPECT_THAT(pixelOf(shot, 0.25F), LooksLike(kGreen));

    // Painted where nothing else shows them, the copies change in place, and a texture loaded later gets its own.
    std::ranges::fill(untouched->Edit(untouched->Area()).Texels(), kRed);
    untouched->Apply();
    Shot();
    show("Later", 0);
    EXPECT_THAT(pixelOf(Shot(), 0), LooksLike(kGreen));
}

// As a hair that the scissors cut: a clone of a large picture, which takes over the copies that the picture no longer
// shows, and leaves the picture what it needs to make them again.
TEST_F(Drawing, AClonedLargePictureSharesItsCopiesAndTakesThemOverWhenPainted) {
    Assets assets(Pack::FromEntries({{{AssetKind::Picture, "hair"}, EncodePng({300, 300, kGreen})}}));
    auto& shown = AddNode("Hair").Add<SpriteRenderer>();
    shown.sprite = Sprite::Over(Texture::Load(assets, "hair"));
    Shot();
    const std::shared_ptr<Texture> picture = shown.sprite->texture;
    const std::shared_ptr<Texture> clone = picture->Clone();
    shown.sprite = Sprite::Over(clone);
    // Taken after the original has been drawn, so the clone must manage with the copies already
    // there.
    std::size_t uploaded = renderer.Uploader().UploadedTexels();
    EXPECT_THAT(Middle(), LooksLike(kGreen));
    EXPECT_EQ(renderer.Uploader().UploadedTexels(), uploaded);

    // Eight by eight texels about (150, 150), which the middle pixel shows.
    Bitmap& texels = clone->Edit({146, 146, 154, 154});
    for (int y = 146; y < 154; ++y) std::ranges::fill(texels.Row(y).subspan(146, 8), kRed);
    clone->Apply();
    EXPECT_THAT(Middle(), LooksLike(kRed));
    // Less than one whole picture, so the copies were taken over and patched, not uploaded afresh
    // for the clone.
    EXPECT_LT(renderer.Uploader().UploadedTexels() - uploaded, 300 * 300);

    shown.sprite = Sprite::Over(picture);
    // The paint went to the clone; the picture comes back in its own green although its copies
    // were given away.
    EXPECT_THAT(Middle(), LooksLike(kGreen));
}

TEST_F(Drawing, LargeCopiesUnshownForLongAreLetGoAndComeBackAsTheyWere) {
    Bitmap picture(300, 300, kGreen);
    // Two colours, so copies made anew upside down or in part would not equal the first shot.
    for (int y = 0; y < 150; ++y) std::ranges::fill(picture.Row(y), kBlue);
    Assets assets(Pack::FromEntries({{{AssetKind::Picture, "large"}, EncodePng(picture)}}));
    auto& shown = AddNode("Large").Add<SpriteRenderer>();
    shown.sprite = Sprite::Over(Texture::Load(assets, "large"));
    const Bitmap before = Shot();
    // Moves the clock on by hand, so no real time passes. A shot has to follow while the picture
    // is hidden, for the renderer to act on the time gone by.
    const auto wait = [](double seconds) { Global<Clock>().realNow += seconds; };

    // Hidden for a moment, the copies stay; for long, they go, and showing the picture again makes them anew.
    shown.GetNode().SetActive(false);
    wait(1);
    Shot();
    shown.GetNode().SetActive(true);
    std::size_t uploaded = renderer.Uploader().UploadedTexels();
    EXPECT_EQ(Shot(), before);
    EXPECT_EQ(renderer.Uploader().UploadedTexels(), uploaded);

    shown.GetNode().SetActive(false);
    wait(40);
    Shot();
    shown.GetNode().SetActive(true);
    EXPECT_EQ(Shot(), before);
    EXPECT_GT(renderer.Uploader().UploadedTexels(), uploaded);

    // Painted, they are no longer what was kept, and stay.
    shown.sprite->texture->SetTexel(0, 0, kRed);
    shown.sprite->texture->Apply();
    const Bitmap painted = Shot();
    shown.GetNode().SetActive(false);
    wait(40);
    Shot();
    shown.GetNode().SetActive(true);
    uploaded = renderer.Uploader().UploadedTexels();
    EXPECT_EQ(Shot(), painted);
    // No upload after the long wait means that the painted copies were kept, as making them again
    // from the picture would lose the red texel.
    EXPECT_EQ(renderer.Uploader().UploadedTexels(), uploaded);
}

TEST_F(Drawing, ALoopedLineIsClosedAndItsPatternRepeats) {
    Bitmap dash(20, 10, kRed);
    // Ten columns of green and ten of red, so the colour changes after every 10 pixels along the
    // line.
    for (int y = 0; y < 10; ++y) std::ranges::fill(dash.Row(y).first(10), kGreen);
    auto& line = AddNode("Line").Add<LineRenderer>();
    // The corners run from the top left to the bottom left. The left side joins the last point to
    // the first, so it is there only if the loop is closed.
    line.points = {{-0.4F, 0.8F, 0}, {0.4F, 0.8F, 0}, {0.4F, -0.8F, 0}, {-0.4F, -0.8F, 0}};
    line.loop = true;
    line.sprite = Sprite::Over(std::make_shared<Texture>(dash));

    const Bitmap shot = Shot();
    int changes = 0;
    for (int y = 40; y < 160; ++y) changes += (shot.At(10, y).r > 127) != (shot.At(10, y + 1).r > 127) ? 1 : 0;
    // Looks along that closing side, at column 10: 120 pixels with a change every 10 make 12, give
    // or take one for where the pattern starts.
    EXPECT_NEAR(changes, 12, 1);
    EXPECT_THAT(shot.At(50, 100), LooksLike(kBlack));
}

class DrawingBetweenBars : public Drawing {
protected:
    DrawingBetweenBars() : Drawing({400, 200}) {}
};

TEST_F(DrawingBetweenBars, ClipsAndReadsInTheGamesOwnPixels) {
    renderer.Begin(nullptr, ToColor(kBlue));
    // Set after the background is laid down, so the blue fills the whole area and the clip holds
    // back just the quad.
    renderer.SetClip(Rect{{10, 20}, {30, 60}});
    renderer.DrawQuad(nullptr, std::array<Vertex, 4>{{{{0, 0}}, {{150, 0}}, {{150, 200}}, {{0, 200}}}});
    const Bitmap shot = renderer.ReadScreen();

    // The game's own area is 150 pixels wide in a window of 400; the bars are no part of what is
    // read.
    ASSERT_EQ(shot.Area(), (TexelRect{0, 0, 150, 200}));
    // The clip is 20 by 40 pixels, so 800 of the 30,000 are painted and 29,200 stay blue.
    EXPECT_EQ(std::ranges::count(shot.Texels(), kBlue), 150 * 200 - 20 * 40);
    EXPECT_THAT(shot.At(10, 20), LooksLike(kLit));
    // The last pixel inside: the upper bounds of the clip, 30 and 60, are not included.
    EXPECT_THAT(shot.At(29, 59), LooksLike(kLit));
}

}  // namespace
}  // namespace engine
