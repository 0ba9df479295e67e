/*
 * Plays the Barbershop scene with the autoplayer and checks what each tool does to the customer,
 * how its state changes and what its hint points to. Most tests share one fixture: PlayUpTo runs
 * the level to a named prompt and keeps that tool, then Press, JumpTo and finger.Lift act as the
 * player's touch while Run steps the game. PlayUpTo has to come first, since the helpers that read
 * the tool have nothing to read before it. The usual path of a state is Ready, Moving once taken,
 * Using at a goal, and Used when no goal is left.
 */
#include <gmock/gmock.h>

#include <set>

#include "autoplay/player.h"
#include "core/flow/hair_color.h"
#include "core/rig/draw_dashed_line.h"
#include "core/tools/tool_tip_hand.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "tools/common/skeleton_tool.h"

namespace autoplay {
namespace {

using core::Customer;
using core::DrawDashedLine;
using testing::ElementsAre;

// Whatever is not set here stays at the defaults of Settings, so the parameterised run and the
// fixture differ in style alone.
Settings BarbershopIn(Style style) {
    Settings settings;
    settings.scene = "Barbershop";
    settings.style = style;
    return settings;
}

struct BarbershopStyles : testing::TestWithParam<Style> {};

TEST_P(BarbershopStyles, PlaysThroughToTheNextLevel) {
    Launched game(BarbershopIn(GetParam()));
    // ElementsAre fixes the order as well as the names, so a tool that is skipped, repeated or
    // played early fails in every style.
    EXPECT_THAT(Player(game).PlayLevel().tools,
                ElementsAre("Leaf", "Plaster", "Milk", "OldPatch", "FaceWash", "RubbingBoard", "AcneCream", "Hairbrush",
                            "Shears", "ElectricIron", "HairDye"));
}

// Each style becomes a test of its own, so a failure names the style that could not finish.
INSTANTIATE_TEST_SUITE_P(All, BarbershopStyles, testing::Values(Style::careful, Style::slow, Style::clumsy));

/// The autoplayer plays up to a tool, and the test's own finger takes over.
struct Barbershop : testing::Test {
    // The step of one frame for Run, JumpTo and PlayUpTo, so times in the tests are game seconds
    // and not those of the machine.
    static constexpr float kFrame = 1.0F / 60;
    /// Longer than any pick-up but the dye's.
    static constexpr float kPickUpSeconds = 4.5F;

    // The name must equal the prompt exactly. The tool is read from the customer one frame after
    // the prompt turns up, and a test that goes on to another tool would have to call this again.
    void PlayUpTo(const std::string& name) {
        player.PlayUntil([&] { return player.PromptName() == name; });
        player.Wait(kFrame);
        tool = Customer().usedTool()->GetNode().Get<tools::SkeletonTool>();
    }
    // A part of a frame counts as a whole one, and 0 runs nothing. Run(2 * kFrame) steps at times
    // 0 and kFrame and then stops, which makes two steps.
    void Run(float seconds) {
        for (float time = 0; time < seconds; time += kFrame) game.Step(kFrame);
    }
    // Touches at half the width and 0.3 of the height, and gives the game two frames to take
    // notice. DistanceAfterMoving goes to 0.7 of the height, so after this press it is a real
    // move.
    void Press() {
        finger.Press(Vec2(Global<Screen>().size) * Vec2(0.5F, 0.3F));
        Run(2 * kFrame);
    }
    /// Moves the tip of a tool that is following the finger, in one frame.
    void JumpTo(Vec2 point) {
        const Camera& camera = *Camera::Main();
        // Shifts the finger by the way the tip still has to go, which keeps the gap between finger
        // and tip. With the tip at (100, 200) on screen and the point at (160, 180), the finger
        // moves by (60, -20) from wherever it is. This lands the tip on the point only if the tool
        // is already following the finger.
        finger.MoveTo(finger.Position() + camera.WorldToScreen(point) - camera.WorldToScreen(tool->Tip()->Position()));
        game.Step(kFrame);
    }
    /// How far the tool stands from the finger, after the finger has moved off and the game has run so long.
    float DistanceAfterMoving(float seconds) {
        finger.MoveTo(Vec2(Global<Screen>().size) * Vec2(0.5F, 0.7F));
        Run(seconds);
        // Both ends are compared in world units and without depth, so a limit of 0.01 means a
        // hundredth of a unit and not of a pixel.
        return Distance(Vec2(tool->GetNode().Position()), Camera::Main()->ScreenToWorld(finger.Position()));
    }
    // A tool may have no hint at all, so that is tested before its node is asked for.
    bool HintShown() const { return tool->Hint() && tool->Hint()->GetNode().IsActive(); }
    static Ref<Node> Part(const std::string& path) { return core::CustomerParts().GetNode().Find(path); }
    // The path has to lead to a part that exists, as the result is used without a check. A false
    // answer therefore speaks of a part that is there but not active.
    static bool Shows(const std::string& path) { return Part(path)->IsActiveInScene(); }

    // The player is built from the game, so the game must be declared before it. Members go in
    // reverse order, and so the player is gone before the game is.
    Launched game{BarbershopIn(Style::careful)};
    Player player{game};
    Finger finger;
    Ref<tools::SkeletonTool> tool;
};

TEST_F(Barbershop, EveryToolLeavesItsChange) {
    // The end panel comes after the last tool, so all the changes can be looked at together.
    player.PlayUntil([this] { return player.PromptName() == "end panel"; });
    for (const char* gone : {"Face/Stuck", "Face/Lather", "Face/Pimples/Pimple-1", "Face/Pimples/Pimple-2",
                             "BrowsBefore/BrowBefore-l", "BrowsBefore/BrowBefore-r", "Hair/Tuft-left",
                             "Hair/Tuft-right", "Hair/Tuft-down", "Hair/Tuft-top", "Hair/Hair-1"}) {
        EXPECT_FALSE(Shows(gone)) << gone;
    }
    // The grime is not switched off like the parts above but faded, so its alpha is checked. The
    // plugs leave their parent altogether, hence the test for no children.
    EXPECT_EQ(Part("Face/Grime")->Get<SpriteRenderer>()->GetColor().a, 0);
    EXPECT_TRUE(Part("Face/Plugs")->Children().empty());
    EXPECT_TRUE(Shows("Hair/Dyed"));
    EXPECT_TRUE(Part("Hair/Quiff")->Get<core::HairColor>()->DyeTheHair);
}

// While the hand takes a tool it already follows the finger, and it is the only tool drawn lifted over the tray.
TEST_F(Barbershop, ATakenToolComesWithTheFingerAtOnceAndAloneOverTheTray) {
    PlayUpTo("ElectricIron");
    // Gathers the distinct layers of the pictures under a node. A set with one element shows that
    // no picture of the tool was left behind on another layer.
    const auto layers = [](Node& top) {
        std::set<SortingLayer> found;
        for (const Ref<SpriteRenderer>& picture : top.GetAllInChildren<SpriteRenderer>()) found.insert(picture->layer);
        return found;
    };
    // The shears stand under the same parent as the iron and serve as the tool that stays in the
    // tray. They are checked before and after the press, so that lifting one tool is seen not to
    // lift its neighbour.
    const Ref<Node> shears = tool->GetNode().Parent()->Find("Shears");
    EXPECT_THAT(layers(*shears), ElementsAre(SortingLayer::Tool)) << "a tool in the tray";
    Press();
    EXPECT_THAT(layers(tool->GetNode()), ElementsAre(SortingLayer::UI));
    EXPECT_THAT(layers(*shears), ElementsAre(SortingLayer::Tool));

    // The 0.2 seconds are far less than kPickUpSeconds, so the hand is still busy taking the iron
    // when the distance is measured.
    EXPECT_LT(DistanceAfterMoving(0.2F), 0.01F) << "still in the hand's wiggle";
}

TEST_F(Barbershop, AStuckItemPressedIsDrawnLiftedOverHim) {
    // The leaf is pressed where it sticks and is looked up as a part, so this test does without
    // PlayUpTo and leaves the fixture's tool unset.
    player.PlayUntil([&] { return player.PromptName() == "Leaf"; });
    player.Wait(kFrame);
    const Ref<Node> leaf = Part("Face/Stuck/Leaf");
    const SpriteRenderer& picture = *leaf->Find("Picture")->Get<SpriteRenderer>();
    // Checked before the press, so that the layer found afterwards is known to come from the
    // press.
    EXPECT_NE(picture.layer, SortingLayer::UI);
    finger.Press(Camera::Main()->WorldToScreen(leaf->Position()));
    Run(0.3F);
    EXPECT_EQ(picture.layer, SortingLayer::UI) << "the hand coming for it is not the thing in hand";
}

TEST_F(Barbershop, LiftingTheFingerBetweenTheCreamPointsKeepsTheOneDabbed) {
    PlayUpTo("AcneCream");
    Press();
    Run(kPickUpSeconds);
    const Vec2 point = Part("Face/Cream-r")->Position();
    // The two jumps close in on the reach of a dab from both sides: 0.35 units off the point the
    // tube is still Moving, while from 0.29 the cream gets dabbed.
    JumpTo(point + Vec2(0.35F, 0));
    EXPECT_EQ(tool->State(), ToolState::Moving);
    JumpTo(point + Vec2(0.29F, 0));
    // Three seconds are enough for the dab to end, after which the right point has left the goals
    // and only the left one remains.
    Run(3);
    EXPECT_TRUE(Shows("Face/Cream-r"));
    EXPECT_THAT(tool->Goals(), ElementsAre(Part("Face/Cream-l")));

    // Lifting puts the tube back with its cap on, but must not undo the work: the cream stays
    // visible, and the next press finds the same single goal.
    finger.Lift();
    Run(2 * kFrame);
    EXPECT_EQ(tool->State(), ToolState::Ready);
    EXPECT_TRUE(tool->GetNode().Find("Cap")->IsActive());
    EXPECT_TRUE(Shows("Face/Cream-r"));
    Press();
    EXPECT_THAT(tool->Goals(), ElementsAre(Part("Face/Cream-l")));
}

TEST_F(Barbershop, TheAutomaticPickUpDoesNotInterruptADab) {
    PlayUpTo("FaceWash");
    Press();
    Run(kPickUpSeconds);
    finger.Lift();
    Run(2 * kFrame);
    // The jump follows this press at once, so the dab starts only a few frames after the bottle is
    // taken again. It must still be going on 1.1 seconds later, with nothing having put the state
    // back to Moving.
    Press();
    JumpTo(Part("Face/Wash")->Position());
    Run(1.1F);
    EXPECT_EQ(tool->State(), ToolState::Using);
}

TEST_F(Barbershop, TheBottleInHandIsPointedToItsSpotOnTheCheekUntilItIsThere) {
    PlayUpTo("FaceWash");
    const Ref<Node> spot = Part("Face/Wash");
    const DrawDashedLine& frame = *spot->GetInChildren<DrawDashedLine>();
    // Three things have to hold together: the hint is active, it aims within 0.1 units of the
    // spot, and the dashed frame round the spot is drawn.
    const auto pointed = [&] {
        return tool->Hint() && tool->Hint()->GetNode().IsActive() &&
               Distance(tool->Hint()->Target(), Vec2(spot->Position())) < 0.1F && frame.IsShown();
    };
    Press();
    Run(kPickUpSeconds);
    // An assertion and not an expectation, since what follows means nothing if the bottle was
    // never taken in hand.
    ASSERT_EQ(tool->State(), ToolState::Moving);
    EXPECT_TRUE(pointed()) << "the bottle is in hand, and nothing but a ring on the cheek says where it goes";

    finger.Lift();
    Run(2 * kFrame);
    ASSERT_EQ(tool->State(), ToolState::Ready);
    EXPECT_TRUE(pointed()) << "the bottle is back on the table, and waits to be taken to the cheek again";
    Press();
    Run(kPickUpSeconds);
    EXPECT_TRUE(pointed()) << "picked up again";

    // Once the bottle is at work, both the hint and the frame have to go in that same frame of the
    // game.
    JumpTo(spot->Position());
    ASSERT_EQ(tool->State(), ToolState::Using);
    EXPECT_FALSE(HintShown());
    EXPECT_FALSE(frame.IsShown());
}

TEST_F(Barbershop, TheUncappedTubeIsPointedToEachPimpleInTurn) {
    PlayUpTo("AcneCream");
    // Pimple-1 belongs to the point Face/Cream-l and Pimple-2 to Face/Cream-r: the frames sit on
    // the pimples, while the hint aims at the cream points.
    const auto framed = [&](int pimple) {
        return Part("Face/Pimples/Pimple-" + std::to_string(pimple))->GetInChildren<DrawDashedLine>()->IsShown();
    };
    const auto pointsAt = [&](const std::string& spot) {
        return HintShown() && Distance(tool->Hint()->Target(), Vec2(Part(spot)->Position())) < 0.1F;
    };
    Press();
    // Only 0.3 seconds into the pick-up, so the finger is lifted while the cap is still on.
    Run(0.3F);
    finger.Lift();
    Run(2 * kFrame);
    EXPECT_EQ(tool->State(), ToolState::Moving) << "lifted while the hands take the tube, the finger carried nothing";
    EXPECT_FALSE(HintShown()) << "the cap is still on";
    // No finger is down during this time. The pick-up has to finish by itself, take the cap off
    // and only then show the hint.
    Run(kPickUpSeconds);
    EXPECT_FALSE(tool->GetNode().Find("Cap")->IsActive());
    EXPECT_TRUE(pointsAt("Face/Cream-l"));
    EXPECT_TRUE(framed(1) && framed(2));

    Press();
    JumpTo(Part("Face/Cream-l")->Position());
    ASSERT_EQ(tool->State(), ToolState::Using);
    EXPECT_FALSE(HintShown());
    EXPECT_FALSE(framed(1));
    EXPECT_TRUE(framed(2));
    // The finger stays where it was while the dab runs out. The tube then goes back to Moving with
    // the other point as its goal.
    Run(3);
    ASSERT_EQ(tool->State(), ToolState::Moving);
    EXPECT_TRUE(pointsAt("Face/Cream-r")) << "on to the other pimple";

    finger.Lift();
    Run(2 * kFrame);
    ASSERT_EQ(tool->State(), ToolState::Ready);
    EXPECT_TRUE(pointsAt("Face/Cream-r") && framed(2)) << "put back, the tube has the other pimple still to do";
    EXPECT_FALSE(framed(1));
}

// The tube goes along while the other hand pulls its cap, and dabs only once that is off. Let go before, it is back in
// the tray and the cap still comes off.
TEST_F(Barbershop, TheTubeCarriedToAPimpleCappedDabsItAsTheCapComesOff) {
    PlayUpTo("AcneCream");
    // Taken relative to the parent before anything is pressed, to tell later whether the tube went
    // back to this very place.
    const Vec3 inTray = tool->GetNode().LocalPosition();
    Press();
    Run(0.3F);
    const Vec2 point = Part("Face/Cream-l")->Position();
    JumpTo(point);
    EXPECT_EQ(tool->State(), ToolState::Moving) << "the cap is still on";
    finger.Lift();
    Run(2 * kFrame);
    EXPECT_EQ(tool->State(), ToolState::Moving) << "lifted while the cap comes off, the pick-up goes on";
    EXPECT_LT(glm::distance(tool->GetNode().LocalPosition(), inTray), 0.01F) << "back where it was taken from";

    Press();
    // Each round steps two frames, one in JumpTo and one in Run, and brings the tip back to the
    // point in case the tool has shifted under the finger. The loop ends when the state changes or
    // the cap goes, and the checks below want both to have happened.
    while (tool->State() == ToolState::Moving && tool->GetNode().Find("Cap")->IsActive()) {
        JumpTo(point);
        Run(kFrame);
    }
    EXPECT_EQ(tool->State(), ToolState::Using);
    EXPECT_FALSE(tool->GetNode().Find("Cap")->IsActive());
}

TEST_F(Barbershop, TheBrushInHandIsPointedToEachBristlyBrowInTurn) {
    PlayUpTo("Hairbrush");
    const auto framed = [&](const std::string& brow) { return Part(brow)->GetInChildren<DrawDashedLine>()->IsShown(); };
    const auto pointsAt = [&](const std::string& brow) {
        return HintShown() && Distance(tool->Hint()->Target(), Vec2(Part(brow)->Position())) < 0.1F;
    };
    const std::string left = "BrowsBefore/BrowBefore-l", right = "BrowsBefore/BrowBefore-r";
    Press();
    Run(kPickUpSeconds);
    ASSERT_EQ(tool->State(), ToolState::Moving);
    // Both brows are framed from the start, but the hint can aim at only one, and the left comes
    // first.
    EXPECT_TRUE(pointsAt(left) && framed(left) && framed(right));

    JumpTo(Part(left)->Position());
    ASSERT_EQ(tool->State(), ToolState::Using);
    EXPECT_FALSE(HintShown());
    // Long enough for the first brow to be finished with the finger still down, so that the brush
    // moves on without a new press.
    Run(3);
    ASSERT_EQ(tool->State(), ToolState::Moving);
    EXPECT_TRUE(pointsAt(right) && framed(right)) << "on to the other brow";
}

TEST_F(Barbershop, TheBoardInHandFramesEachPlugAndTakesItFromAnywhereInsideItsFrame) {
    PlayUpTo("RubbingBoard");
    // Held from here on, because the plug changes its parent when it is taken and this path then
    // no longer leads to it.
    const Ref<Node> plug = Part("Face/Plugs/Plug-1");
    const auto framed = [](const Node& each) { return each.GetInChildren<DrawDashedLine>()->IsShown(); };
    Press();
    Run(kPickUpSeconds);
    ASSERT_EQ(tool->State(), ToolState::Moving);
    for (const auto& each : Part("Face/Plugs")->Children()) EXPECT_TRUE(framed(*each)) << each->Name();

    // Inside the frame, but well beyond the few pixels that once took a plug.
    JumpTo(Vec2(plug->Position()) + Vec2(0.3F, 0));
    // Taking a plug hangs its node under the tip of the board, within the single frame of the
    // jump. This is also how Face/Plugs comes to be empty at the end of the level.
    ASSERT_EQ(plug->Parent(), tool->Tip());
    EXPECT_FALSE(framed(*plug));
    EXPECT_LT(Distance(Vec2(plug->Position()), Vec2(tool->Tip()->Position())), 0.01F) << "it sits on the edge";
    EXPECT_TRUE(framed(*Part("Face/Plugs/Plug-2")));

    finger.Lift();
    Run(2 * kFrame);
    EXPECT_FALSE(framed(*Part("Face/Plugs/Plug-2"))) << "the board is back on the table";
}

TEST_F(Barbershop, TheShearsInHandArePointedToTheSpotOfEachLockWhereTheyCut) {
    PlayUpTo("Shears");
    const auto pointsAt = [&](const std::string& dot) {
        return HintShown() && Distance(tool->Hint()->Target(), Vec2(Part(dot)->Position())) < 0.1F;
    };
    Press();
    Run(kPickUpSeconds);
    ASSERT_EQ(tool->State(), ToolState::Moving);
    // The hint must aim at the dot where the blades cut and not at the lock as a whole, so the
    // dots are what the distance is measured to.
    EXPECT_TRUE(pointsAt("Hair/Snip-0")) << "the frame takes in the whole lock";

    JumpTo(Part("Hair/Snip-0")->Position());
    ASSERT_EQ(tool->State(), ToolState::Using);
    EXPECT_FALSE(HintShown());
    // Gives the first cut time to end. The shears then return to Moving and the hint passes to the
    // next dot.
    Run(4);
    ASSERT_EQ(tool->State(), ToolState::Moving);
    EXPECT_TRUE(pointsAt("Hair/Snip-1"));
}

TEST_F(Barbershop, TheIronInHandIsPointedToOnePointOfTheQuiffAfterAnother) {
    PlayUpTo("ElectricIron");
    // Any goal still open will do, so the test does not depend on the order in which the hint goes
    // through the points.
    const auto pointed = [&] {
        return HintShown() && std::ranges::any_of(tool->Goals(), [&](const Ref<Node>& point) {
                   return Distance(tool->Hint()->Target(), Vec2(point->Position())) < 0.1F;
               });
    };
    Press();
    Run(kPickUpSeconds);
    ASSERT_EQ(tool->State(), ToolState::Moving);
    ASSERT_EQ(tool->Goals().size(), 5U);
    EXPECT_TRUE(pointed()) << "the frame takes in the whole quiff";
    // Follows the hint from point to point: the first jump leaves 4 goals of 5, and the fourth
    // leaves 1. The last point is taken after the loop, because then no goal is left to point to
    // and the iron starts its work.
    for (std::size_t left = 5; left > 1; --left) {
        JumpTo(tool->Hint()->Target());
        ASSERT_EQ(tool->Goals().size(), left - 1);
        EXPECT_TRUE(pointed()) << "on to a point still to pass over";
    }
    JumpTo(tool->Hint()->Target());
    EXPECT_EQ(tool->State(), ToolState::Using);
    EXPECT_FALSE(HintShown());
}

TEST_F(Barbershop, TheDyeBrushIsPointedToOneBareSpotAfterAnotherAndDyesItFromInsideItsRing) {
    PlayUpTo("HairDye");
    Press();
    // The dye takes longer than kPickUpSeconds, so the state is polled every half second for up to
    // 30 game seconds. Unlike the iron, the brush is already Using while its spots are still bare.
    for (float waited = 0; tool->State() != ToolState::Using && waited < 30; waited += 0.5F) Run(0.5F);
    ASSERT_EQ(tool->State(), ToolState::Using);
    const auto pointed = [&] {
        return HintShown() && std::ranges::any_of(tool->Goals(), [&](const Ref<Node>& spot) {
                   return Distance(tool->Hint()->Target(), Vec2(spot->Position())) < 0.1F;
               });
    };
    // The number of spots is read from the tool and not fixed. Each jump has to take exactly one
    // off, so a ring that reached a neighbouring spot as well would fail here.
    for (std::size_t left = tool->Goals().size(); left > 0; --left) {
        ASSERT_TRUE(pointed()) << left << " spots still bare";
        // Inside the ring round the spot, but beyond the fifth of a unit that once dyed it.
        JumpTo(tool->Hint()->Target() + Vec2(0.3F, 0));
        ASSERT_EQ(tool->Goals().size(), left - 1);
    }
    // The tool gets one more frame after the last spot before it has to count as Used.
    game.Step(kFrame);
    EXPECT_EQ(tool->State(), ToolState::Used);
}

TEST_F(Barbershop, ShearsComeWithTheFingerWhileTheHandStillTakesThem) {
    PlayUpTo("Shears");
    // Nobody touches the screen here: left alone, the shears turn to Moving by themselves. The
    // press comes only after that.
    Run(kPickUpSeconds);
    ASSERT_EQ(tool->State(), ToolState::Moving);
    Press();
    EXPECT_LT(DistanceAfterMoving(0.2F), 0.01F);
}

TEST_F(Barbershop, ShearsThatTurnMovingUntouchedAreLiftedAtTheFirstTouch) {
    PlayUpTo("Shears");
    Run(kPickUpSeconds);
    ASSERT_EQ(tool->State(), ToolState::Moving);
    Press();
    Run(kPickUpSeconds);
    // The first press came after the shears were already Moving. Reaching the dot has to start a
    // cut all the same.
    JumpTo(Part("Hair/Snip-0")->Position());
    EXPECT_EQ(tool->State(), ToolState::Using);
}

// Let go of short of the dot, the shears go back to the tray. Pressed again at once, they come with the finger from the
// press, rather than wait and then jump to it wherever it has gone, blades clear of the spot that it may be on already.
TEST_F(Barbershop, RetakenShearsComeWithTheFingerFromThePress) {
    PlayUpTo("Shears");
    Run(kPickUpSeconds);
    Press();
    Run(kPickUpSeconds);
    finger.Lift();
    Run(2 * kFrame);
    ASSERT_EQ(tool->State(), ToolState::Ready);
    Press();
    // Only the two frames inside Press have passed since the touch, so the shears must have been
    // taken again with no wait.
    EXPECT_EQ(tool->State(), ToolState::Moving);
    EXPECT_LT(DistanceAfterMoving(0.2F), 0.01F);
}

TEST_F(Barbershop, ShearsPassOverTheSpareDotAndEndACutThatALongFrameOvershoots) {
    PlayUpTo("Shears");
    Press();
    Run(kPickUpSeconds);
    std::vector<std::string> dots;
    while (tool->State() == ToolState::Moving) {
        // The dot is noted before the jump, since triggerTrans moves on to the next one after a
        // cut. A dot that is passed over never gets into the list.
        dots.push_back(tool->triggerTrans->Name());
        JumpTo(tool->triggerTrans->Position());
        ASSERT_EQ(tool->State(), ToolState::Using);
        // The finger leaves the dot as soon as the cut has begun, so the cut has to end without
        // being held there.
        finger.MoveTo(Vec2(Global<Screen>().size) / 2.0F);
        // Twelve frames of a quarter second make 3 game seconds, each frame 15 times as long as
        // kFrame, so that a cut can run past its end within one step.
        for (int frame = 0; frame < 12; ++frame) game.Step(0.25F);
    }
    // Snip-5 is the spare dot. Without another goal after Snip-6 the state becomes Used, which is
    // also what ends the loop.
    EXPECT_THAT(dots, ElementsAre("Snip-0", "Snip-1", "Snip-2", "Snip-3", "Snip-4", "Snip-6"));
    EXPECT_EQ(tool->State(), ToolState::Used);
}

}  // namespace
}  // namespace autoplay
