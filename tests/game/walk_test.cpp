/*
 * Tests how a customer's trays of tools are walked through and how the hands move. Walk swaps the
 * real tools for idle ones, so a test decides when a tool is done and can count the offers. Hands
 * sends a hand to bare nodes and plays its clips. Timings are checked from both sides, just before
 * and just after something is due.
 */
#include "core/tools/headwear.h"
#include "core/tools/tool_base.h"
#include "engine/animation/animator.h"
#include "engine/scene/schema.h"
#include "game/first_level.h"

namespace autoplay {
namespace {

using namespace core;

/// A tool that does nothing but count how often it was offered.
struct IdleTool final : ToolBase {
    void StateOnDisable() override {}
    // Becoming ready is what counts as an offer, so a tool offered twice shows as 2.
    void StateOnReady() override { ++offers; }
    void StateOnUsed() override {}

    int offers = 0;
};

/// The first customer with idle tools on her first two trays: two on the first, one on the second.
struct Walk : FirstLevel {
    // The base and the three tools below are set up before this body runs, which is why it can
    // already put them on the trays.
    Walk() {
        auto& trays = Customer().toolGroups;
        trays.resize(2);
        trays[0].tools = {first, second};
        trays[1].tools = {third};
    }

    static IdleTool& NewTool() { return World::Current().Scene().AddChild("Tool").Add<IdleTool>(); }

    /// Her old outfit, which has all that headwear needs.
    static Headwear& WearHat() {
        // Moves the outfit over and leaves the clothings empty, so that no piece is in both lists.
        Customer().headwears = std::exchange(Customer().clothings, {});
        return *Customer().headwears.at(0);
    }

    void Open(float seconds = 1.1F) {
        Customer().StartGame();
        player.Wait(seconds);
    }

    // Marks the tool as used, then has the customer look for what comes next.
    static void Finish(ToolBase& tool) {
        tool.SetState(ToolState::Used);
        Customer().StartTool();
    }

    IdleTool& first = NewTool();
    IdleTool& second = NewTool();
    IdleTool& third = NewTool();
};

TEST_F(Walk, ExtraRunsSkipNoToolOfferNoneTwiceAndDoNothingAfterTheLastTray) {
    Open();
    for (IdleTool* tool : {&first, &second, &third}) {
        EXPECT_EQ(Customer().usedTool().Get(), tool);
        EXPECT_NE(Story().State(), PlotGameState::End);
        Finish(*tool);
        // The extra run: it must not pass over the tool that is next, nor offer one again.
        Customer().StartTool();
        player.Wait(2);
        EXPECT_EQ(tool->offers, 1);
    }
    EXPECT_EQ(Story().State(), PlotGameState::End);
    // One past the last tray, whose index is 1.
    EXPECT_EQ(Customer().groupId, 2);
}

TEST_F(Walk, AVideoCustomerTakesLongerToOpenAndToChangeTrays) {
    Customer().videoToolGroup = std::exchange(Customer().toolGroups, {});
    Customer().isVideo = true;
    // Nothing is offered 2.9 seconds after the start, where an ordinary customer has opened within
    // 1.1.
    Open(2.9F);
    EXPECT_EQ(first.offers, 0);
    player.Wait(0.3F);
    Finish(first);
    Finish(second);
    // The change of trays is bracketed as well: the third tool comes between 2.9 and 3.1 seconds
    // after the second is finished.
    player.Wait(2.9F);
    EXPECT_EQ(third.offers, 0);
    player.Wait(0.2F);
    EXPECT_EQ(third.offers, 1);
    EXPECT_FALSE(Customer().Trays()[0].groupObj->IsActive());
    EXPECT_TRUE(Customer().Trays()[1].groupObj->IsActive());
}

TEST_F(Walk, HeadwearComesOffBeforeItsToolAndWhatIsLastGoesBackOnBeforeTheEnding) {
    Headwear& hat = WearHat();
    hat.isLast = true;
    first.ToolId = 1002;
    Open();
    EXPECT_EQ(hat.state(), HeadWearState::remove);
    EXPECT_EQ(first.offers, 0);
    // Sets the finished state by hand in place of playing the removal; the next run may then offer
    // the tool.
    hat.SetState(HeadWearState::isRemove);
    Customer().StartTool();
    EXPECT_EQ(first.offers, 1);

    // Asked for in mid-game, the hat that is last must stay off.
    Customer().StartHeadWearPputon();
    EXPECT_EQ(hat.state(), HeadWearState::isRemove);
    for (IdleTool* tool : {&first, &second, &third}) {
        Finish(*tool);
        player.Wait(2);
    }
    EXPECT_EQ(hat.state(), HeadWearState::puton);
    EXPECT_NE(Story().State(), PlotGameState::End);
    // Once the hat is on, the story ends at once, without another run or any wait.
    hat.SetState(HeadWearState::isPuton);
    EXPECT_EQ(Story().State(), PlotGameState::End);
}

struct Hands : FirstLevel {
    static Node& Dot(Vec2 place) {
        Node& dot = World::Current().Scene().AddChild("Dot");
        dot.SetPosition({place, 0});
        return dot;
    }

    Node& hand = HandOf(Hand::Right).GetNode();
};

TEST_F(Hands, AMoveTakesANewTargetWithoutSpeedingUpAndThenSticksToIt) {
    const Vec2 home = hand.Position();
    // Replaced before a single step has passed, so the hand should head for the nearer dot alone.
    SendHand(Hand::Right, Dot(home + Vec2(0, 100)));
    Node& dot = Dot(home + Vec2(0, 30));
    SendHand(Hand::Right, dot);
    player.Wait(0.2F);
    // Still well short of the 30 units to the dot. Were both moves pulling at the hand, it would
    // have come further.
    EXPECT_NEAR(Distance(hand.Position(), home), 11, 1.1F);
    player.Wait(0.5F);
    // Moved after the hand has arrived: it must follow within 0.05 seconds, as it is now held to
    // the dot.
    dot.SetPosition({1, 2, 0});
    player.Wait(0.05F);
    EXPECT_LT(Distance(hand, dot), 1e-4F);
}

TEST_F(Hands, ATargetThatIsDestroyedOnTheWayLeavesTheHandFree) {
    Node& doomed = Dot({0, 50});
    SendHand(Hand::Right, doomed);
    // Destroyed while the hand is on its way, so the steps that follow must do without the target.
    doomed.Destroy();
    player.Wait(0.1F);
    Node& dot = Dot({0, 0});
    SendHand(Hand::Right, dot);
    player.Wait(1);
    EXPECT_LT(Distance(hand, dot), 1e-4F);
}

TEST_F(Hands, AClipsEndIsReportedOnceEvenIfNoFrameLandsNearIt) {
    for (const char* state : {"endwork", "dian", "no such state"}) {
        int calls = 0;
        PlayHand(Hand::Right, state, {hand, [&calls] { ++calls; }});
        game.Step(0.1F);
        game.Step(0.1F);
        EXPECT_EQ(calls, 0) << state;
        // Five frames of 0.27 seconds make 1.35 in all, long enough to pass the end of the clip in
        // coarse strides and to reveal a second report.
        for (int frame = 0; frame < 5; ++frame) game.Step(0.27F);
        // A state that the animator does not have yields no report at all.
        EXPECT_EQ(calls, hand.Get<Animator>()->HasState(state) ? 1 : 0) << state;
    }
}

}  // namespace
}  // namespace autoplay
