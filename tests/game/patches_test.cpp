#include <gmock/gmock.h>

#include "autoplay/player.h"
#include "autoplay/screen_view.h"
#include "core/flow/level_manager.h"
#include "core/rig/draw_dashed_line.h"
#include "core/tools/dirt_add_script.h"
#include "core/tools/eyebrow.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "tools/cleaning/acne_patch.h"
#include "tools/cleaning/eye_mask_patch.h"
#include "tools/cleaning/remove_item.h"
#include "tools/cleaning/tweezers.h"

namespace autoplay {
namespace {

using core::Customer;
using core::CustomerParts;

constexpr float kFrame = 1.0F / 60;

template <typename Tool>
bool IsCurrent() {
    return core::LevelManager::instance && core::LevelManager::instance->roleItem && Customer().usedTool() &&
           Customer().usedTool()->GetNode().Get<Tool>();
}

/// The autoplayer plays up to a moment, and the test's own finger takes over.
struct TakeOver {
    explicit TakeOver(Settings settings) : game(std::move(settings)) {}

    void PlayUntil(const std::function<bool()>& done) {
        player.PlayUntil(done);
        player.Wait(kFrame);
    }
    void Run(float seconds) {
        for (float time = 0; time < seconds; time += kFrame) game.Step(kFrame);
    }
    static Vec2 OnScreen(const Node& node) { return Camera::Main()->WorldToScreen(node.Position()); }
    void Tap(const Node& node) {
        finger.Press(OnScreen(node));
        Run(2 * kFrame);
        finger.Lift();
        Run(kFrame);
    }
    /// Moves the held finger by so much, over a number of frames, as a hand does.
    void Slide(Vec2 by, int frames) {
        for (int i = 0; i < frames; ++i) {
            finger.MoveTo(finger.Position() + by / static_cast<float>(frames));
            game.Step(kFrame);
        }
    }
    /// Drags so that `tip` lands on `point`, in one frame.
    void Drag(const Node& tip, Vec2 point) {
        const Camera& camera = *Camera::Main();
        finger.MoveTo(finger.Position() + camera.WorldToScreen(point) - camera.WorldToScreen(tip.Position()));
        game.Step(kFrame);
    }

    Launched game;
    Player player{game};
    Finger finger;
};

TEST(RemovableItems, ALetGoHoldGoesOnFromWhereItStopped) {
    TakeOver play({.scene = "Barbershop"});
    play.PlayUntil([&] { return play.player.PromptName() == "Leaf"; });
    auto& leaf = *Customer().usedTool()->GetNode().Get<tools::RemoveItem>();
    ASSERT_EQ(leaf.State(), ToolState::Ready);

    play.finger.Press(play.OnScreen(leaf.GetNode()));
    play.Run(0.6F);
    play.finger.Lift();
    play.Run(2 * kFrame);
    EXPECT_EQ(leaf.State(), ToolState::Ready);
    EXPECT_NEAR(leaf.Progress(), 0.6F, 2 * kFrame);
    const Vec2 handAfterFirstHold = core::HandOf(core::Hand::Right).GetNode().Position();

    // The hands wait where they stopped, and the next hold needs only the rest of the second.
    play.Run(1);
    EXPECT_EQ(Vec2(core::HandOf(core::Hand::Right).GetNode().Position()), handAfterFirstHold);
    play.finger.Press(play.OnScreen(leaf.GetNode()));
    play.Run(0.3F);
    EXPECT_EQ(leaf.State(), ToolState::Moving);
    play.Run(0.15F);
    EXPECT_EQ(leaf.State(), ToolState::Using);
    play.finger.Lift();
    play.Run(3);
    EXPECT_EQ(leaf.State(), ToolState::Used);
    EXPECT_FALSE(leaf.GetNode().IsActive());
}

TEST(AcnePatches, EachStarGoesOnASpotThatIsStillBareAndStaysUnderTheHair) {
    TakeOver play({.firstLevel = 3});
    play.PlayUntil([] { return IsCurrent<tools::AcnePatch>(); });
    const tools::AcnePatch& box = *Customer().usedTool()->GetNode().Get<tools::AcnePatch>();
    Refs<Node> spots;
    for (const char* spot : {"Spot-1", "Spot-2", "Spot-3"}) {
        spots.push_back(CustomerParts().GetNode().Find(std::string("Face/Gloom/") + spot));
    }
    const auto isBare = [&](Vec2 point) {
        return std::ranges::any_of(
            spots, [&](auto spot) { return spot->IsActive() && Distance(Vec2(spot->Position()), point) < 0.1F; });
    };
    std::vector<Ref<tools::AcnePatchItem>> placed;
    play.player.PlayUntil([&] {
        if (box.State() == ToolState::Moving && box.Hint()) {
            EXPECT_TRUE(isBare(box.Hint()->Target()));
        }
        if (box.Current() && (placed.empty() || placed.back() != box.Current())) placed.push_back(box.Current());
        return box.State() == ToolState::Used;
    });
    ASSERT_EQ(placed.size(), 3U);
    for (const Ref<Node>& spot : spots) EXPECT_FALSE(spot->IsActive()) << spot->Name();
    const int frontHair = CustomerParts().GetNode().Find("Hair/Hair-1/hair-2/Front")->Get<SpriteRenderer>()->order;
    for (const Ref<tools::AcnePatchItem>& star : placed) {
        EXPECT_EQ(star->GetNode().Parent(), spots.front()->Parent());
        const SpriteRenderer& picture = *star->GetNode().GetInChildren<SpriteRenderer>();
        EXPECT_EQ(picture.layer, SortingLayer::Default);
        EXPECT_LT(picture.order, frontHair);
    }
}

// The hint's glove lies over the spot that it points at: a star brought there would go under it.
TEST(AcnePatches, TheHintMakesWayForACarriedStarAndComesBackIfItIsLetGoShortOfItsSpot) {
    TakeOver play({.firstLevel = 1, .size = {540, 960}});
    const auto box = [] { return Customer().usedTool()->GetNode().Get<tools::AcnePatch>(); };
    play.PlayUntil([&] {
        return IsCurrent<tools::AcnePatch>() && box()->State() == ToolState::Moving && box()->Current() &&
               box()->Hint();
    });
    const tools::AcnePatch& tool = *box();
    play.Run(1);
    ASSERT_TRUE(tool.Hint()->IsInPlace());
    const Node& star = tool.Current()->GetNode();
    const Vec2 spot = tool.Hint()->Target();

    // Below the spot: near enough to go under the glove, too far to stick.
    play.finger.Press(play.OnScreen(star));
    play.Run(2 * kFrame);
    play.Drag(star, spot + Vec2(0, -0.8F));
    play.Run(2 * kFrame);
    ASSERT_EQ(&tool.Current()->GetNode(), &star) << "the star stuck short of its spot";
    EXPECT_FALSE(tool.Hint()->GetNode().IsActive()) << "the glove hides the star";
    play.finger.Lift();
    play.Run(2 * kFrame);
    EXPECT_TRUE(tool.Hint()->GetNode().IsActive()) << "the star waits and nothing says where it goes";

    // Taken on from there, it sticks.
    play.finger.Press(play.OnScreen(star));
    play.Run(2 * kFrame);
    play.Drag(star, spot);
    play.Run(2 * kFrame);
    EXPECT_TRUE(!tool.Current() || &tool.Current()->GetNode() != &star) << "the star did not stick on its spot";
    play.finger.Lift();
    play.Run(2 * kFrame);
    const Ref<core::ToolTipHand> hint = tool.Hint();
    EXPECT_FALSE(hint && hint->GetNode().IsActive() && Distance(hint->Target(), spot) < 0.1F)
        << "the hint came back to the spot that has its star";
}

TEST(EyePatches, OnlyOnePatchPeelsAtATime) {
    TakeOver play({.firstLevel = 2});
    const auto patches = [] { return Customer().usedTool()->GetNode().Get<tools::EyeMaskPatch>(); };
    play.PlayUntil(
        [&] { return IsCurrent<tools::EyeMaskPatch>() && patches()->controlState() == tools::ControlState::remove; });
    const tools::EyeMaskPatch& tool = *patches();
    const Refs<core::Eyebrow>& areas = tool.ShowItem();
    ASSERT_EQ(areas.size(), 2U);
    core::DirtAddScript& first = *areas[0]->addObj;
    core::DirtAddScript& second = *areas[1]->addObj;
    ASSERT_TRUE(first.CanBePeeled() && second.CanBePeeled());

    play.Tap(first.GetNode());
    EXPECT_FALSE(first.CanBePeeled());
    EXPECT_FALSE(second.CanBePeeled());
    play.Tap(second.GetNode());
    play.Run(3);
    EXPECT_FALSE(first.GetNode().IsActive());
    EXPECT_TRUE(second.GetNode().IsActive()) << "the second tap came while the first patch was peeling";
    EXPECT_TRUE(second.CanBePeeled());

    play.Tap(second.GetNode());
    play.Run(4);
    EXPECT_FALSE(second.GetNode().IsActive());
    EXPECT_EQ(tool.State(), ToolState::Used);
    for (const Ref<core::Eyebrow>& area : areas) EXPECT_FALSE(area->GetNode().IsActive()) << "the eye bag is gone";
}

/// Plays on until the tweezers are in hand.
const tools::tweezers& TweezersInUse(TakeOver& play) {
    const auto tool = [] { return Customer().usedTool()->GetNode().Get<tools::tweezers>(); };
    play.PlayUntil([&] { return IsCurrent<tools::tweezers>() && tool()->State() == ToolState::Using; });
    return *tool();
}

bool IsStuck(const core::Eyebrow& area) {
    return area.addObj->GetNode().IsActive();
}

/// Whether a point of the screen lies where a resting tool is seen and covers none of the buttons along the top.
bool IsClearOfTheEdges(Vec2 point) {
    const Vec2 size = Global<Screen>().size;
    return point.x > 0.05F * size.x && point.x < 0.95F * size.x && point.y > 0 && point.y < 0.85F * size.y;
}

/// Presses below the tweezers, brings their tips onto the hair and holds on until it is out.
void TakeTheHair(TakeOver& play, const Node& tweezers, const Node& hair) {
    play.finger.Press(play.OnScreen(tweezers) + Vec2(0, -150));
    play.Run(2 * kFrame);
    play.Drag(tweezers, hair.Position());
    play.Run(1.5F);
}

/// Level 2 at 540x960, with a nose hair just plucked and held in the tweezers.
struct PluckedHair : testing::Test {
    void SetUp() override {
        TakeTheHair(play, tweezers, hair);
        ASSERT_EQ(hair.Parent().Get(), &tweezers);
    }

    TakeOver play{{.firstLevel = 2, .size = {540, 960}}};
    const tools::tweezers& plucker = TweezersInUse(play);
    Node& tweezers = plucker.GetNode();
    Node& hair = *CustomerParts().vibrissa.at(1);
    const Node& hand = *Customer().GetNode().Find("HairDrop");
};

TEST_F(PluckedHair, HairCarriedOffTheScreenAndLetGoWaitsInViewWithTheHintOnTheHand) {
    // Up past the corner of the settings button and off the screen, as a mouse leaves the window, or a finger its
    // edge; each time the finger lets go out there, or on the way.
    for (const Vec2 away : {Vec2(700, 1200), Vec2(300, 450)}) {
        play.finger.Press(play.OnScreen(tweezers));
        play.Run(2 * kFrame);
        play.Slide(away, 30);
        play.finger.Lift();
        play.Run(1);
        EXPECT_TRUE(IsClearOfTheEdges(play.OnScreen(tweezers)))
            << play.OnScreen(tweezers).x << ", " << play.OnScreen(tweezers).y;
        ASSERT_TRUE(plucker.Hint());
        EXPECT_TRUE(plucker.Hint()->GetNode().IsActive()) << "nothing says where the hair goes";
        EXPECT_LT(Distance(plucker.Hint()->Target(), Vec2(hand.Position())), 0.1F);
        EXPECT_EQ(hair.Parent().Get(), &tweezers);
    }

    // From where it waits, the hair can still be taken to the hand.
    play.finger.Press(Vec2(Global<Screen>().size) / 2.0F);
    play.Run(2 * kFrame);
    play.Drag(tweezers, hand.Position());
    play.Run(2 * kFrame);
    EXPECT_EQ(hair.Parent().Get(), &core::HandOf(core::Hand::Left).GetNode());
    play.finger.Lift();
    play.Run(1.5F);
    EXPECT_EQ(plucker.State(), ToolState::Used);
}

TEST_F(PluckedHair, TheHintCarriesTheHairFromTheTweezersToThePalmAgainAndAgain) {
    play.finger.Lift();
    play.Run(kFrame);

    // A hand that only taps on the palm says where the hair goes, not that the tweezers take it there.
    ASSERT_TRUE(plucker.Hint());
    const Node& hint = plucker.Hint()->GetNode();
    const auto near = [&](const Node& node) { return Distance(Vec2(hint.Position()), Vec2(node.Position())) < 0.2F; };
    std::vector<std::string> stops;
    for (float time = 0; time < 4; time += kFrame) {
        play.Run(kFrame);
        ASSERT_TRUE(hint.IsActive());
        const char* stop = near(tweezers) ? "tweezers" : near(hand) ? "palm" : nullptr;
        if (stop && (stops.empty() || stops.back() != stop)) stops.emplace_back(stop);
    }
    EXPECT_THAT(stops, testing::IsSupersetOf({"tweezers", "palm"}));
    EXPECT_GE(stops.size(), 4U) << testing::PrintToString(stops);
    EXPECT_EQ(hair.Parent().Get(), &tweezers) << "the hint moves nothing";
}

TEST_F(PluckedHair, AHairBroughtAnywhereOntoTheOpenPalmIsTaken) {
    // The part of the open palm farthest from its middle, halfway out to the drawing's edges: where a person puts
    // the hair when the fingertip hides the tips of the tweezers.
    const Refs<SpriteRenderer> pictures = core::HandOf(core::Hand::Left).GetNode().GetAllInChildren<SpriteRenderer>();
    const auto palm = std::ranges::find_if(pictures, [](auto picture) { return picture->GetNode().Name() == "Palm"; });
    ASSERT_NE(palm, pictures.end());
    const Rect drawn = (*palm)->Bounds();
    Vec2 farthest = drawn.Centre();
    for (const Vec2 toward : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)}) {
        const Vec2 point = drawn.Centre() + drawn.Size() / 4.0F * toward;
        if (Distance(point, Vec2(hand.Position())) > Distance(farthest, Vec2(hand.Position()))) farthest = point;
    }
    ASSERT_GT(Distance(farthest, Vec2(hand.Position())), 1);
    play.Drag(tweezers, farthest);
    play.Run(2 * kFrame);
    EXPECT_EQ(hair.Parent().Get(), &core::HandOf(core::Hand::Left).GetNode()) << "the hand lets the hair lie on it";
    play.finger.Lift();
    play.Run(1.5F);
    EXPECT_EQ(plucker.State(), ToolState::Used);
}

TEST_F(PluckedHair, AFingerPutDownOnThePalmBringsTheHairThere) {
    // Let go short of the hand, the tweezers wait where they are; a finger put down on the palm that the hint ends at,
    // and held there, is followed by them, and the hand takes the hair.
    play.Drag(tweezers, Vec2(hand.Position()) + Vec2(3, -2));
    play.finger.Lift();
    play.Run(1);
    ASSERT_EQ(hair.Parent().Get(), &tweezers);
    play.finger.Press(play.OnScreen(hand));
    play.Run(1);
    EXPECT_EQ(hair.Parent().Get(), &core::HandOf(core::Hand::Left).GetNode()) << "the tweezers stayed where they were";
    play.finger.Lift();
    play.Run(1.5F);
    EXPECT_EQ(plucker.State(), ToolState::Used);
}

TEST(NoseStrip, LetGoShortOfTheNoseTheHintComesBack) {
    TakeOver play({.firstLevel = 1, .size = {540, 960}});
    const auto strip = [] { return Customer().usedTool()->GetNode().Get<tools::EyeMaskPatch>(); };
    play.PlayUntil([&] {
        return IsCurrent<tools::EyeMaskPatch>() && strip()->ToolId == 4002 &&
               strip()->controlState() == tools::ControlState::place && strip()->Hint();
    });
    const tools::EyeMaskPatch& tool = *strip();
    const Node& nose = tool.ShowItem().at(0)->GetNode();
    play.Run(1);
    ASSERT_TRUE(tool.Hint()->IsInPlace());
    ASSERT_FALSE(IsStuck(*tool.ShowItem().at(0)));

    // Held across the mouth, below the nose: near enough for the hint to make way, too far to stick. The finger goes
    // down a little below the strip, within its reach, so that the strip does not come to it.
    play.finger.Press(play.OnScreen(tool.GetNode()) + Vec2(0, -30));
    play.Run(2 * kFrame);
    play.Drag(tool.GetNode(), Vec2(nose.Position()) + Vec2(0, -0.8F));
    play.Run(2 * kFrame);
    ASSERT_TRUE(tool.Hint());
    EXPECT_FALSE(tool.Hint()->GetNode().IsActive()) << "the hint hides the strip";
    play.finger.Lift();
    play.Run(2 * kFrame);
    EXPECT_TRUE(tool.Hint()->GetNode().IsActive()) << "the strip waits and nothing says where it goes";
    EXPECT_FALSE(IsStuck(*tool.ShowItem().at(0)));

    // Taken on from there, it sticks.
    play.finger.Press(play.OnScreen(tool.GetNode()) + Vec2(0, -30));
    play.Run(2 * kFrame);
    play.Drag(tool.GetNode(), nose.Position());
    play.Run(2 * kFrame);
    EXPECT_TRUE(IsStuck(*tool.ShowItem().at(0)));
    play.finger.Lift();
}

// Once open, the strip waits in hand for the first drag: the hint has to show the nose from then on, not only after
// that drag.
TEST(NoseStrip, TheHintShowsTheNoseAsSoonAsTheStripWaits) {
    for (const int level : {1, 2}) {
        TakeOver play({.firstLevel = level, .size = {540, 960}});
        const auto strip = [] { return Customer().usedTool()->GetNode().Get<tools::EyeMaskPatch>(); };
        play.PlayUntil([&] {
            return IsCurrent<tools::EyeMaskPatch>() && strip()->ToolId == 4002 &&
                   strip()->controlState() == tools::ControlState::place;
        });
        const tools::EyeMaskPatch& tool = *strip();
        play.Run(1);
        ASSERT_EQ(tool.State(), ToolState::Moving) << "level " << level;
        ASSERT_TRUE(tool.Hint()) << "level " << level;
        EXPECT_TRUE(tool.Hint()->GetNode().IsActive()) << "level " << level;
        EXPECT_LT(Distance(tool.Hint()->Target(), Vec2(tool.ShowItem().at(0)->GetNode().Position())), 0.1F)
            << "level " << level;
        // And it waits where the tool is held, by the finger, not drawn up above it out of its sachet.
        const Refs<SpriteRenderer> pictures = tool.GetNode().GetAllInChildren<SpriteRenderer>();
        const auto drawn = std::ranges::find_if(pictures, [](auto picture) {
            return picture->IsRunning() && picture->sprite && picture->sprite->name == "tools/nose-strip/strip";
        });
        ASSERT_NE(drawn, pictures.end()) << "level " << level;
        EXPECT_LT(Distance((*drawn)->Bounds().Centre(), Vec2(tool.Position())), 0.5F) << "level " << level;
    }
}

/// Plays on until the first eye patch is out of the box and the hint points at its bag; null unless both patches and
/// their bags are there.
const tools::EyeMaskPatch* EyePatchesPlacing(TakeOver& play) {
    const auto patches = [] { return Customer().usedTool()->GetNode().Get<tools::EyeMaskPatch>(); };
    play.PlayUntil([&] {
        return IsCurrent<tools::EyeMaskPatch>() && patches()->controlState() == tools::ControlState::place &&
               patches()->State() == ToolState::Using && !patches()->IsDragBlocked() && patches()->Hint() &&
               patches()->Hint()->IsInPlace();
    });
    // The hint has stood on the bag since the box opened: the patch has yet to glide onto the fingers.
    play.Run(0.6F);
    const Refs<Animator> animators = Customer().GetNode().GetAllInChildren<Animator>();
    const bool hasSecond =
        std::ranges::any_of(animators, [](auto patch) { return patch->GetNode().Name() == "Patch-r"; });
    return hasSecond && patches()->ShowItem().size() == 2 ? &*patches() : nullptr;
}

/// The second patch, in its box until it is taken.
const Node& SecondEyePatch() {
    const Refs<Animator> animators = Customer().GetNode().GetAllInChildren<Animator>();
    return (*std::ranges::find_if(animators, [](auto patch) { return patch->GetNode().Name() == "Patch-r"; }))
        ->GetNode();
}

/// Presses the tool and drags the first patch onto its bag in one move; the finger stays down.
void StickFirstPatch(TakeOver& play, const tools::EyeMaskPatch& tool) {
    play.finger.Press(play.OnScreen(tool.GetNode()));
    play.Run(2 * kFrame);
    play.Drag(tool.GetNode(), tool.ShowItem()[0]->GetNode().Position());
    play.Run(2 * kFrame);
}

TEST(EyePatches, APatchLaidByEyeOnItsFrameSticks) {
    TakeOver play({.firstLevel = 2, .size = {540, 960}});
    const tools::EyeMaskPatch* const tool = EyePatchesPlacing(play);
    ASSERT_TRUE(tool);
    const core::Eyebrow& bag = *tool->ShowItem()[0];
    ASSERT_TRUE(bag.dashedLine);
    const Vec2 framed = bag.dashedLine->GetNode().Get<SpriteRenderer>()->Bounds().Centre();
    const Refs<Animator> animators = Customer().GetNode().GetAllInChildren<Animator>();
    const auto first = std::ranges::find_if(animators, [](auto patch) { return patch->GetNode().Name() == "Patch-l"; });
    ASSERT_NE(first, animators.end());
    const SpriteRenderer& drawn = *(*first)->GetNode().GetInChildren<SpriteRenderer>();

    // A person aims the patch as drawn, not the point that sticks: the two have to be close, well within the reach.
    EXPECT_LT(Distance(drawn.Bounds().Centre(), Vec2(tool->Position())), 0.4F);

    // The middle of the patch as drawn goes on the middle of the frame, in one move.
    play.finger.Press(play.OnScreen(tool->GetNode()));
    play.Run(2 * kFrame);
    const Camera& camera = *Camera::Main();
    play.finger.MoveTo(play.finger.Position() + camera.WorldToScreen(framed) -
                       camera.WorldToScreen(drawn.Bounds().Centre()));
    play.Run(2 * kFrame);
    EXPECT_TRUE(IsStuck(bag));
    play.finger.Lift();
}

TEST(EyePatches, TheSecondPatchIsTakenFromTheBoxLikeTheFirst) {
    TakeOver play({.firstLevel = 2, .size = {540, 960}});
    const tools::EyeMaskPatch* const tool = EyePatchesPlacing(play);
    ASSERT_TRUE(tool);
    const Refs<core::Eyebrow>& areas = tool->ShowItem();
    const Vec2 inTheBox = play.OnScreen(SecondEyePatch());

    StickFirstPatch(play, *tool);
    ASSERT_TRUE(IsStuck(*areas[0]));
    play.finger.Lift();
    play.Run(1);

    // A person goes back to the box for the next patch, holds it as it comes out and brings it to the other eye.
    play.finger.Press(inTheBox);
    play.Run(1.5F);
    const Vec2 frame = play.OnScreen(areas[1]->GetNode());
    play.Slide(frame - inTheBox, 40);
    play.Run(2 * kFrame);
    EXPECT_TRUE(IsStuck(*areas[1])) << "the patch is not where the finger took it";
    EXPECT_TRUE(IsClearOfTheEdges(play.OnScreen(tool->GetNode())));
    play.finger.Lift();
}

TEST(EyePatches, AFingerThatMovedOnWhileTheNextPatchCameOutCarriesItWhereItIs) {
    TakeOver play({.firstLevel = 2, .size = {540, 960}});
    const tools::EyeMaskPatch* const tool = EyePatchesPlacing(play);
    ASSERT_TRUE(tool);
    const Refs<core::Eyebrow>& areas = tool->ShowItem();
    const Node& carried = SecondEyePatch();
    const float farFromTheFinger = 540.0F / 6;

    StickFirstPatch(play, *tool);
    ASSERT_TRUE(IsStuck(*areas[0]));

    // The finger stays down and heads for the other eye, under it, while the next patch comes out of the box.
    const Vec2 frame = play.OnScreen(areas[1]->GetNode());
    play.Slide(frame - Vec2(0, 150) - play.finger.Position(), 20);
    play.Run(1.5F);
    ASSERT_TRUE(carried.IsActive() && !IsStuck(*areas[1]));
    EXPECT_LT(Distance(play.OnScreen(carried), play.finger.Position()), farFromTheFinger)
        << "the patch is left where the finger was when it came out";

    // Seen by the finger, it goes where a person puts it.
    play.Slide(frame - play.OnScreen(carried), 20);
    play.Run(2 * kFrame);
    EXPECT_TRUE(IsStuck(*areas[1])) << "the patch is not where the finger took it";
    play.finger.Lift();
}

// The open box waits in hand for the first drag: the hint shows the first bag from then on, and stays there as the
// patch comes out, instead of setting out anew from below the face.
TEST(EyePatches, TheHintShowsTheFirstBagAsSoonAsTheBoxWaitsAndStaysThere) {
    for (const int level : {1, 2}) {
        TakeOver play({.firstLevel = level, .size = {540, 960}});
        const auto patches = [] { return Customer().usedTool()->GetNode().Get<tools::EyeMaskPatch>(); };
        play.PlayUntil([&] {
            return IsCurrent<tools::EyeMaskPatch>() && patches()->ToolId != 4002 &&
                   patches()->controlState() == tools::ControlState::place;
        });
        const tools::EyeMaskPatch& tool = *patches();
        const Vec2 bag{tool.ShowItem().at(0)->GetNode().Position()};
        play.Run(1);
        ASSERT_EQ(tool.State(), ToolState::Moving) << "level " << level;
        ASSERT_TRUE(tool.Hint()) << "level " << level;
        EXPECT_TRUE(tool.Hint()->GetNode().IsActive()) << "level " << level;
        EXPECT_LT(Distance(tool.Hint()->Target(), bag), 0.1F) << "level " << level;

        // Dragged a little, the box gives up its first patch; the hint never leaves the bag meanwhile.
        play.finger.Press(play.OnScreen(tool.GetNode()));
        play.Slide({0, 40}, 10);
        float farthest = 0;
        for (int i = 0; i < 90 && tool.Hint(); ++i) {
            play.Run(kFrame);
            if (tool.Hint()->GetNode().IsActive()) {
                farthest = std::max(farthest, Distance(Vec2(tool.Hint()->GetNode().Position()), bag));
            }
        }
        EXPECT_EQ(tool.State(), ToolState::Using) << "level " << level;
        EXPECT_LT(farthest, 0.5F) << "level " << level;
        play.finger.Lift();
    }
}

// The finger may go down anywhere and drag the patch from there, as on the box in the other hand; the patch comes to
// it and stays by it.
TEST(EyePatches, APatchDraggedFromAwayFromItComesToTheFinger) {
    TakeOver play({.firstLevel = 2, .size = {540, 960}});
    const tools::EyeMaskPatch* const tool = EyePatchesPlacing(play);
    ASSERT_TRUE(tool);
    const Refs<Animator> animators = Customer().GetNode().GetAllInChildren<Animator>();
    const auto first = std::ranges::find_if(animators, [](auto patch) { return patch->GetNode().Name() == "Patch-l"; });
    ASSERT_NE(first, animators.end());
    const SpriteRenderer& drawn = *(*first)->GetNode().GetInChildren<SpriteRenderer>();
    const Camera& camera = *Camera::Main();
    const auto fromTheFinger = [&] {
        return Distance(camera.WorldToScreen(drawn.Bounds().Centre()), play.finger.Position());
    };
    const float farFromTheFinger = 540.0F / 6;

    play.finger.Press({60, 120});
    play.Run(0.5F);
    EXPECT_LT(fromTheFinger(), farFromTheFinger);
    const Vec2 bag = play.OnScreen(tool->ShowItem()[0]->GetNode());
    for (int i = 0; i < 30; ++i) {
        play.Slide((bag - Vec2(60, 120)) / 30.0F, 1);
        EXPECT_LT(fromTheFinger(), farFromTheFinger) << "step " << i;
    }
    play.finger.Lift();
}

// Once both are on, nothing is held up any more, a frame goes round each patch, and the hint shows each one to tap in
// turn: it makes way for the hand that peels one, and comes back on the other.
TEST(EyePatches, ThePeelingHandHasTheHintToItselfAndThenItShowsTheOtherPatch) {
    TakeOver play({.firstLevel = 2, .size = {540, 960}});
    const auto patches = [] { return Customer().usedTool()->GetNode().Get<tools::EyeMaskPatch>(); };
    play.PlayUntil(
        [&] { return IsCurrent<tools::EyeMaskPatch>() && patches()->controlState() == tools::ControlState::remove; });
    const tools::EyeMaskPatch& tool = *patches();
    play.Run(0.5F);
    EXPECT_THAT(LookAtScreen().heldThings, testing::IsEmpty()) << "the box still looks held";
    EXPECT_THAT(LookAtScreen().frames, testing::SizeIs(2)) << "a frame round each patch to tap";
    ASSERT_TRUE(tool.Hint() && tool.Hint()->GetNode().IsActive());
    const core::DirtAddScript& second = *tool.ShowItem()[1]->addObj;
    const core::DirtAddScript& tapped =
        Distance(Vec2(tool.Hint()->GetNode().Position()), Vec2(second.GetNode().Position())) < 0.1F
            ? second
            : *tool.ShowItem()[0]->addObj;
    const core::DirtAddScript& other = &tapped == &second ? *tool.ShowItem()[0]->addObj : second;

    play.Tap(tapped.GetNode());
    EXPECT_FALSE(tool.Hint()->GetNode().IsActive());
    EXPECT_THAT(LookAtScreen().frames, testing::SizeIs(1));
    play.Run(3);
    ASSERT_FALSE(tapped.GetNode().IsActive());
    ASSERT_TRUE(other.CanBePeeled());
    EXPECT_TRUE(tool.Hint()->GetNode().IsActive());
    EXPECT_LT(Distance(Vec2(tool.Hint()->GetNode().Position()), Vec2(other.GetNode().Position())), 0.1F);
}

TEST(Tweezers, HoldTheHairUntilItIsOutAndGiveItOnlyToTheHand) {
    TakeOver play({.firstLevel = 5});
    const tools::tweezers& plucker = TweezersInUse(play);
    Node& tweezers = plucker.GetNode();
    Node& hair = *CustomerParts().vibrissa.at(1);
    Node& hand = *Customer().GetNode().Find("HairDrop");

    play.finger.Press(play.OnScreen(tweezers) + Vec2(0, 200));
    play.Run(2 * kFrame);
    play.Drag(tweezers, Vec2(hair.Position()) + Vec2(0.2F, -0.2F));
    play.Run(2 * kFrame);
    ASSERT_EQ(hair.Parent(), CustomerParts().getVibrissa().at(0)->Parent()) << "not out yet";
    const Vec2 gripped = tweezers.Position();
    play.Drag(tweezers, gripped + Vec2(2, -2));
    play.Run(0.2F);
    EXPECT_EQ(Vec2(tweezers.Position()), gripped) << "the tips hold on until the hair is out";

    play.Run(1.5F);
    ASSERT_EQ(hair.Parent().Get(), &tweezers);
    play.Drag(tweezers, Vec2(hand.Position()) + Vec2(2.5F, 0));
    play.Run(0.5F);
    EXPECT_EQ(hair.Parent().Get(), &tweezers) << "beside the palm, too far from the hand to let go";
    play.Drag(tweezers, Vec2(hand.Position()) + Vec2(0.3F, 0));
    play.Run(2 * kFrame);
    EXPECT_EQ(hair.Parent().Get(), &core::HandOf(core::Hand::Left).GetNode());
    play.finger.Lift();
    play.Run(1.5F);
    EXPECT_EQ(plucker.State(), ToolState::Used);
    EXPECT_FALSE(hair.IsActive());
}

}  // namespace
}  // namespace autoplay
