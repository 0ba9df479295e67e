/*
 * Runs tweens on a node in a simulated world and checks where they leave it and which callbacks
 * fire. The owner component sits on a separate node, so the end of owner and target can be told
 * apart.
 */
#include "engine/animation/tween.h"

#include "engine/animation/parent_constraint.h"
#include "support/test_world.h"

namespace engine {
namespace {

class TweenTest : public support::WorldTest {
protected:
    Node& node = AddNode("Cup");
    Component& owner = AddNode("Owner").Add<Component>();
};

TEST_F(TweenTest, ALongFrameRunsASequenceInOrder) {
    Vec3 seen{};
    StartTween(owner, MoveTo(node, {2, 0, 0}, 0.05F)
                          .With(ScaleTo(node, Vec3(3), 0.1F))
                          .Then([&] { seen = node.Position() + node.LocalScale(); })
                          .Then(MoveTo(node, {4, 0, 0}, 0.4F).Easing(Ease::Linear)));
    // The first step lasts 0.1, its longer part, which leaves 0.2 of the last move's 0.4 seconds:
    // halfway from 2 to 4 is 3.
    RunFrames(1, 0.3F);
    EXPECT_EQ(seen, Vec3(5, 3, 3));
    EXPECT_NEAR(node.Position().x, 3, 1e-3);
}

TEST_F(TweenTest, ALoopPausesAndNeverDrifts) {
    const Tween bob = LoopTween(owner, RiseBy(node, 1, 0.3F).Then(RiseBy(node, -1, 0.3F)).Then(Delay(0.4F)));
    // One round takes 1 second, so 10.3 seconds end at the peak of the eleventh rise; the 0.5
    // after the pause ends in the delay, at 0.
    RunFrames(103, 0.1F);
    bob.Pause();
    RunFor(0.5F);
    EXPECT_NEAR(node.Position().y, 1, 1e-3);
    bob.Resume();
    RunFor(0.5F);
    EXPECT_EQ(node.Position().y, 0);
}

TEST_F(TweenTest, CallsAreDroppedByAKillOrWithTheOwnerButNotWithTheTarget) {
    std::string calls;
    StartTween(owner, Delay(0.1F).Then([&] { calls += "killed"; })).Kill();
    StartTween(owner, MoveTo(node, Vec3(1), 0.1F).Then([&] { calls += "arrived"; }));
    StartTween(owner, Delay(1).Then([&] { calls += "orphan"; }));
    node.Destroy();
    owner.GetNode().Destroy(0.5F);
    RunFor(2);
    EXPECT_EQ(calls, "arrived");
}

TEST_F(TweenTest, AConstraintFollowsWithinTheSameFrame) {
    Node& hand = AddNode("Hand");
    hand.Add<ParentConstraint>().source = node;
    StartTween(owner, MoveTo(node, {5, 0, 0}, 1).With(TurnTo(node, {0, 0, 300}, 1)));
    RunFor(0.5F);
    EXPECT_EQ(hand.Position(), node.Position());
    // The turn to 300 goes the short way, to -60, and the default ease has covered three quarters
    // of it at half time.
    EXPECT_NEAR(hand.Rotation().z, -45, 0.01);
}

}  // namespace
}  // namespace engine
