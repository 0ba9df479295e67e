/*
 * Checks the before-and-after comparison: a divider dragged by one finger, and the size of the
 * picture a camera draws for it. Both fixtures register the components and build their nodes from
 * YAML text, as the loader does. The divider tests report touches and read both the raw count and
 * the part of the window that is filled.
 */
#include "core/register.h"
#include "core/tools/compare/compare_utility.h"
#include "engine/input/input.h"
#include "engine/register.h"
#include "engine/scene/loader.h"
#include "support/test_world.h"
#include "support/yaml.h"

namespace core {
namespace {

// The component refers to its parts by node name, so the names in the YAML must match the children
// below it.
class Compare : public support::WorldTest {
protected:
    static constexpr float kStep = 0.02F;

    Compare() {
        engine::RegisterComponents(Global<Registry>());
        core::RegisterComponents(Global<Registry>());
        world.Scene().Adopt(BuildTree(support::Yaml(R"({
            name: View, components: {CompareUtility: {i_CompareType: none}},
            children: [{name: Overlay, components: {AuxiliaryUI: {
                _bygoneRaw: Before, _nowadayRaw: After, _mask: Window, _scrollbar: Divider}},
              children: [{name: Before, components: {RawImage: {}}}, {name: After, components: {RawImage: {}}},
                {name: Window, components: {Image: {}}},
                {name: Divider, components: {ScrollBar: {handle: Line}},
                  children: [{name: Line, components: {Box: {}, Image: {}}}]}]}]})")));
        // The first frame lets the components start before the overlay is fetched and switched on.
        RunFrames(1);
        overlay = world.Scene().Find("View/Overlay")->Get<AuxiliaryUI>();
        CompareUtility::OnAuxiliary(true);
        RunFrames(1);
    }

    /// Moves each finger by `dx` pixels in one frame of `kStep` seconds, then shows the divider in a still frame.
    void Move(std::initializer_list<int> fingers, float dx, TouchPhase phase = TouchPhase::Held) {
        for (const int finger : fingers) Global<Input>().Report(finger, phase, {x + dx, 0});
        x += dx;
        RunFrames(1, kStep);
        RunFrames(1, kStep);
    }

    // The count in fillValue may leave the range from 0 to 1; this is the share that is really
    // shown.
    float Shown() const { return overlay->GetNode().Find("Window")->Get<Image>()->fillAmount; }

    float x = 0;
    Ref<AuxiliaryUI> overlay;
};

TEST_F(Compare, OneFingerMovesTheDividerWhichCountsOnBeyondTheEdges) {
    Global<Input>().Report(0, TouchPhase::Began, {0, 0});
    RunFrames(1, kStep);
    Move({0}, 100);
    // At this frame length a pixel counts 0.02, so 100 pixels take the start value of 0.5 to 2.5,
    // while the window stays full at 1.
    EXPECT_FLOAT_EQ(overlay->fillValue, 2.5F);
    EXPECT_EQ(Shown(), 1);
    Move({0}, -50);
    EXPECT_FLOAT_EQ(overlay->fillValue, 1.5F);
    EXPECT_EQ(Shown(), 1) << "the divider waits until the count is back inside";
    // From 1.5 the count falls by 0.8 to 0.7, back inside the range, and the window follows again.
    Move({0}, -40);
    EXPECT_NEAR(Shown(), 0.7F, 1e-5);

    Global<Input>().Report(1, TouchPhase::Began, {0, 0});
    RunFrames(1, kStep);
    Move({0, 1}, 10);
    // Lifts the second finger first, so that the next line tests a single finger that moves as it
    // lifts.
    Move({1}, 0, TouchPhase::Ended);
    Move({0}, 10, TouchPhase::Ended);
    EXPECT_NEAR(overlay->fillValue, 0.7F, 1e-5) << "two fingers, or one that lifts, leave it where it is";

    // Switching off puts the divider back in the middle, ready for the next time.
    CompareUtility::OnAuxiliary(false);
    RunFrames(1);
    EXPECT_FALSE(overlay->GetNode().IsActive());
    EXPECT_EQ(overlay->fillValue, 0.5F);
    EXPECT_EQ(Shown(), 0.5F);
}

class ComparePicture : public support::WorldTest {
protected:
    ComparePicture() {
        engine::RegisterComponents(Global<Registry>());
        core::RegisterComponents(Global<Registry>());
    }

    // Returns the picture size for a new booth on a screen of the given size. The node comes
    // straight from Adopt, so booths left by earlier calls are not mixed up with it.
    Int2 PictureOn(Int2 screen) {
        Global<Screen>().size = screen;
        Node& booth = world.Scene().Adopt(BuildTree(support::Yaml(R"({name: Booth, components: {
            Camera: {main: false}, AuxiliaryCamera: {auxiliaryType: bygone, renderTexture: [552, 648]}}})")));
        RunFrames(1);
        const Ref<AuxiliaryCamera> camera = booth.Get<AuxiliaryCamera>();
        EXPECT_EQ(booth.Get<Camera>()->target.texture, camera->Picture()) << "the camera draws what the card shows";
        return camera->Picture()->Size();
    }
};

TEST_F(ComparePicture, ShrinksWithTheScreenAndKeepsItsSizeOnLargerOnes) {
    EXPECT_EQ(PictureOn({1080, 1920}), Int2(552, 648));
    // Half of 1080 by 1920 in both directions, so 552 by 648 is halved.
    EXPECT_EQ(PictureOn({540, 960}), Int2(276, 324));
    // The width would allow full size, but the height allows just half, and the smaller scale
    // counts.
    EXPECT_EQ(PictureOn({1080, 960}), Int2(276, 324)) << "the canvas fits the screen's shorter way";
    // Twice the size would give a scale of 2, which is held at 1.
    EXPECT_EQ(PictureOn({2160, 3840}), Int2(552, 648));
}

}  // namespace
}  // namespace core
