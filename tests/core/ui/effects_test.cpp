/*
 * Checks small visual effects: rising stars, a flip book, tweens, a blink, a colour gradient and
 * the parsing of a vector. Build puts the given components on a node called Top, and the tests
 * advance the clock and read the node's state. Since the effects depend on time, the length and
 * number of frames are part of what is tested.
 */
#include "core/ui/effects/frame_animation.h"
#include "core/ui/effects/graphic_tweens.h"
#include "core/ui/effects/real_time.h"
#include "core/ui/effects/register_effects.h"
#include "core/ui/effects/x_gradient.h"
#include "engine/register.h"
#include "engine/scene/loader.h"
#include "engine/ui/layout.h"
#include "support/test_world.h"
#include "support/yaml.h"

namespace core {
namespace {

class EffectsTest : public support::WorldTest {
protected:
    EffectsTest() {
        engine::RegisterComponents(Global<Registry>());
        RegisterEffects(Global<Registry>());
    }

    // Both arguments are pasted into a YAML flow mapping, so they must be valid entries of one. A
    // dot as a reference means Top itself.
    Node& Build(const std::string& components, const std::string& children = {}) {
        return world.Scene().Adopt(
            BuildTree(support::Yaml("{name: Top, components: {" + components + "}, children: [" + children + "]}")));
    }
};

TEST_F(EffectsTest, StarsRiseAndAreBackWhenTheirParentHidesItself) {
    Node& top =
        Build("FlayStar: {Stars: [A, B]}", "{name: A, active: false, pos: [0, 2, 0]}, {name: B, active: false}");
    // The limit of 60 frames keeps the test from hanging if B never appears.
    for (int i = 0; i < 60 && !top.Find("B")->IsActive(); ++i) RunFrames(1);
    RunFor(1);
    // B rises by about one unit a second from its own height of 0.
    EXPECT_NEAR(top.Find("B")->Position().y, 1, 0.03);
    top.Find("B")->SetActive(false);
    RunFor(1.9F);
    EXPECT_EQ(top.Find("B")->Position().y, 0);
    EXPECT_TRUE(top.IsActive());
    // The parent is still there 2.9 seconds after B appeared and gone by 3.1. A is then back at
    // its starting height of 2.
    RunFor(0.2F);
    EXPECT_FALSE(top.IsActive());
    EXPECT_EQ(top.Find("A")->Position().y, 2);
}

TEST_F(EffectsTest, AFlipBookStartsAtItsSecondFrameAndMayBeShort) {
    // A page of the book is named by its place; "-" is an empty place, which leaves the page before it showing.
    for (const auto& [pages, expected] :
         {std::pair{"0123", "12301"}, {"0", "00000"}, {"", "-----"}, {"01-", "11011"}}) {
        // A frame of 0.25 seconds turns one page. For "01-" the places run 1, empty, 0, 1, empty,
        // and as an empty one keeps the page before it, 11011 is shown.
        Node& top = Build("SpriteRenderer: {}, FrameAnimation: {texture2Ds: [], spriteRenderer: .}");
        for (const char page : std::string_view(pages)) {
            auto& book = top.Get<FrameAnimation>()->texture2Ds;
            if (page == '-') {
                book.emplace_back();
            } else {
                book.emplace_back(std::make_shared<Sprite>())->name = std::string(1, page);
            }
        }
        // The book was empty when the node was built, so the animation has to begin again with its
        // pages.
        top.Restart();
        std::string shown;
        for (int i = 0; i < 5; ++i) {
            RunFrames(1, 0.25F);
            const auto& sprite = top.Get<SpriteRenderer>()->sprite;
            shown += sprite ? sprite->name : "-";
        }
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(EffectsTest, PingPongGoesThereAndBackAgain) {
    Node& top = Build("Box: {}, XTweenWidth: {from: 0, to: 100, playStyle: PingPong}");
    for (const int expected : {50, 100, 50, 0, 50, 100}) {
        RunFor(0.5F);
        // A whole way takes one second. The tolerance of 7 allows for the time that falls between
        // frames.
        EXPECT_NEAR(top.Get<Box>()->size.x, expected, 7);
    }
}

TEST_F(EffectsTest, AOnceTweenWaitsCapsItsStepAndDisablesItself) {
    Node& top = Build("XTweenAlpha: {from: 1, to: 0, ignoreTimescale: false}", "{name: A, components: {Image: {}}}");
    // A reference, so the checks below see the current value.
    const float& alpha = top.GetInChildren<Graphic>()->color.a;
    Global<Clock>().scale = 0.5F;
    RunFor(1);
    // At half speed the tween does not run slower but stands still.
    EXPECT_EQ(alpha, 1);
    Global<Clock>().scale = 1;
    RunFrames(1, 0.3F);
    // The frame lasts 0.3 seconds, but a step covers at most 0.2 of the way.
    EXPECT_FLOAT_EQ(alpha, 0.8F);
    RunFor(1);
    EXPECT_EQ(alpha, 0);
    EXPECT_FALSE(top.Get<XTweener>()->IsEnabled());
    top.Get<XTweener>()->SetEnabled(true);
    // Enabling it again puts the start value back at once, before a frame has run.
    EXPECT_EQ(alpha, 1);
}

TEST_F(EffectsTest, ATweenIsSwitchedByItsOwnSetActiveAndTheNodeByTheBareName) {
    Node& top = Build("Box: {}, XTweenWidth: {from: 0, to: 100}");
    EXPECT_TRUE(top.Receives("XTweenWidth.SetActive", engine::Value(false)));
    // A name in front picks the component, and a Box does not take this message.
    EXPECT_FALSE(top.Receives("Box.SetActive", engine::Value(false)));
    top.Send("XTweenWidth.SetActive", engine::Value(false));
    EXPECT_FALSE(top.Get<XTweener>()->IsEnabled());
    EXPECT_TRUE(top.IsActive());
    top.Send("SetActive", engine::Value(false));
    EXPECT_FALSE(top.IsActive());
}

TEST_F(EffectsTest, ABlinkCountsItsShownPhases) {
    Node& top = Build("Image: {}, XTweenBlink: {from: 0.25, to: 0.25, count: 2, deactivateWhenDone: true}");
    std::string shown;
    for (int i = 0; i < 10; ++i) {
        // Sampled before the frame runs, so the first sign is the state at time 0. A phase of 0.25
        // seconds covers two samples, and after two shown phases the image stays off.
        shown += top.Get<Graphic>()->IsEnabled() ? '#' : '.';
        RunFrames(1, 0.125F);
    }
    EXPECT_EQ(shown, "##..##....");
}

TEST_F(EffectsTest, AGradientShadesByHeightAndLeavesAFlatMeshAlone) {
    XGradient& gradient = *Build("XGradient: {}").Get<XGradient>();
    std::vector<Vertex> mesh;
    // An empty mesh must be accepted too.
    gradient.Modify(mesh);
    mesh.resize(3);
    // All three vertices have the same height, so there is no span to divide by and the colours
    // stay.
    gradient.Modify(mesh);
    EXPECT_EQ(mesh[0].color, kWhite);
    mesh[1].position.y = 1;
    mesh[2].position.y = 4;
    // The heights are now 0, 1 and 4, so the vertex at 1 is a quarter of the way up and gets a
    // quarter of full brightness.
    gradient.Modify(mesh);
    EXPECT_EQ(mesh[1].color, (Color{0.25F, 0.25F, 0.25F, 1}));
}

TEST_F(EffectsTest, AVectorIsParsedFromItsText) {
    EXPECT_EQ(ParticaleAnimator::Parse("(1.5,2,0)"), Vec3(1.5F, 2, 0));
    // Two numbers are too few, and the text is rejected rather than filled up with a zero.
    EXPECT_ANY_THROW(ParticaleAnimator::Parse("(1,2)"));
}

}  // namespace
}  // namespace core
