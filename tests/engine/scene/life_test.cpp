/*
 * Checks when hooks, routines and delayed calls run over the life of nodes, and what ends them.
 * They add words to a Trace held as a world global, and the tests compare the whole list, which
 * shows both order and absence. TakeTrace empties that list, so a second check covers only what
 * came after the first.
 */
#include <gmock/gmock.h>

#include "engine/scene/clock.h"
#include "support/test_world.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

void Note(const std::string& what) {
    Global<Trace>().push_back(what);
}

Trace TakeTrace() {
    return std::exchange(Global<Trace>(), {});
}

// The text is taken by value because the routine goes on after its caller's argument is gone.
Routine NoteAfter(Wait wait, std::string what) {
    co_await wait;
    Note(what);
}

/// Writes down each of its hooks.
class Diarist final : public Component {
public:
    static void Describe(Schema<Diarist>& schema) { schema.Method("Called", &Diarist::Called); }

private:
    void OnCreate() override { Write("create"); }
    void OnEnable() override { Write("enable"); }
    void OnFirstFrame() override { Write("first"); }
    void OnFrame() override { Write("frame"); }
    void OnAnimate() override { Write("animate"); }
    void OnConstrain() override { Write("constrain"); }
    void OnAfterFrame() override { Write("after"); }
    void OnDisable() override { Write("disable"); }
    void OnDestroy() override { Write("destroy"); }
    void Called() const { Write("call"); }
    void Write(const std::string& hook) const { Note(GetNode().Name() + hook); }
};

class Plain final : public Component {};

using LifeTest = support::WorldTest;

TEST_F(LifeTest, AFrameRunsItsPhasesInOrder) {
    auto& diarist = AddNode("").Add<Diarist>();
    diarist.Start(NoteAfter(EndOfFrame(), "end"));
    diarist.Start(NoteAfter(NextFrame(), "routine"));
    diarist.Start(NoteAfter(FixedStep(), "step"));
    diarist.CallLater("Called", 0);
    // Destroy is called before the frame runs but takes effect at its end, so the phases are still
    // all seen.
    diarist.GetNode().Destroy();

    RunFrame(kFixedStep, [] { Note("draw"); });

    EXPECT_THAT(TakeTrace(), ElementsAre("create", "enable", "step", "first", "frame", "call", "routine", "animate",
                                         "constrain", "after", "draw", "end", "disable", "destroy"));
}

TEST_F(LifeTest, ComponentsAreCreatedInDocumentOrderWhenTheyFirstBecomeActive) {
    Node& top = AddNode("top.");
    top.SetActive(false);
    Node& first = top.AddChild("a.");
    // Added before b. but later in the tree than a., which holds b., so creation must follow the
    // tree and not the order of adding.
    top.AddChild("c.").Add<Diarist>();
    first.AddChild("b.").Add<Diarist>();
    EXPECT_THAT(TakeTrace(), testing::IsEmpty());

    top.SetActive(true);
    // A restart disables and enables again but does not create twice, and c., outside this branch,
    // is left alone.
    first.Restart();
    EXPECT_THAT(TakeTrace(), ElementsAre("b.create", "b.enable", "c.create", "c.enable", "b.disable", "b.enable"));
}

Routine CountSteps(std::vector<float>* deltas) {
    while (true) {
        co_await FixedStep();
        deltas->push_back(DeltaTime());
    }
}

TEST_F(LifeTest, FixedStepsKeepTimeAtAnyFrameRateAndCatchUpOnlySoFar) {
    std::vector<float> deltas;
    AddNode("a").Add<Plain>().Start(CountSteps(&deltas));
    RunFrames(144, 1.0F / 144);
    RunFrames(15, 1.0F / 15);
    // Two seconds, one in 144 frames and one in 15, give 100 steps, so a step is 0.02. The
    // 60-second frame then adds just 16 steps instead of 3000.
    EXPECT_THAT(deltas, testing::AllOf(testing::SizeIs(100), testing::Each(kFixedStep)));
    RunFrames(1, 60);
    EXPECT_EQ(deltas.size(), 116U);
}

TEST_F(LifeTest, ARoutineEndsWithItsNodeButNotWithItsComponentsSwitch) {
    const auto start = [this](const std::string& name) -> Plain& {
        auto& plain = AddNode(name).Add<Plain>();
        plain.Start(NoteAfter(Seconds(0.1F), name));
        return plain;
    };
    start("disabled").SetEnabled(false);
    start("restarted").GetNode().Restart();
    start("destroyed").GetNode().Destroy();
    start("stopped").StopRoutines();
    // The wait of 0.1 seconds is not over after four frames but is after the fifth.
    RunFrames(4);
    EXPECT_THAT(TakeTrace(), testing::IsEmpty());
    RunFrames(1);
    EXPECT_THAT(TakeTrace(), ElementsAre("disabled"));
}

Routine HideAndGoOn(Ref<Node> node) {
    co_await NoteAfter(NextFrame(), "inner");
    // Hiding ends the routine at its next wait, not at this line, so "hidden" is still noted.
    node->SetActive(false);
    Note("hidden");
    co_await NextFrame();
    Note("never");
}

TEST_F(LifeTest, ARoutineThatHidesItsNodeRunsToItsNextWaitAndADelayedCallSurvives) {
    auto& diarist = AddNode("").Add<Diarist>();
    diarist.SetEnabled(false);
    // Drops the words from creating and disabling, which came before the part under test.
    TakeTrace();
    diarist.Start(HideAndGoOn(diarist.GetNode()));
    diarist.CallLater("Called", 0.1F);
    RunFor(1);
    EXPECT_THAT(TakeTrace(), ElementsAre("inner", "hidden", "call"));
}

Routine UseLater(Ref<Node> node) {
    co_await Seconds(0.1F);
    Note(node->Name());
}

Routine UseLaterAndGoOn(Ref<Node> node) {
    // The failure in the inner routine ends this one as well, so "never" is not noted.
    co_await UseLater(node);
    Note("never");
}

TEST_F(LifeTest, WhatIsGoneReadsAsEmptyAndUsingItAbandonsOnlyThatHook) {
    const Ref<Node> doomed = AddNode("Doomed");
    const Callback<> callback{doomed, [] { Note("callback"); }};
    auto& user = AddNode("User").Add<Plain>();
    user.Start(UseLaterAndGoOn(doomed));
    user.Start(NoteAfter(Seconds(0.1F), "others go on"));

    doomed->Destroy();
    EXPECT_TRUE(doomed);
    RunFrames(1);
    // A new node that may reuse the slot must not bring the old reference back to life.
    AddNode("Takes the slot");
    EXPECT_FALSE(doomed);
    callback();
    RunFor(1);

    EXPECT_THAT(TakeTrace(), ElementsAre("others go on"));
    EXPECT_THAT(std::exchange(faults, {}), ElementsAre(testing::StartsWith("User (Plain)")));
}

TEST_F(LifeTest, ReparentingKeepsTheWorldPoseEvenUnderAMirror) {
    Node& mirrored = AddNode("Mirrored");
    // The negative x scale makes the mirror. Apart from that sign both nodes scale x and y evenly,
    // so the pose can be kept without any shear.
    mirrored.SetLocalPose({{3, 1, 0}, {0, 0, 30}, {-2, 2, 1}});
    Node& node = AddNode("Node");
    node.SetLocalPose({{1, 2, -3}, {0, 0, 45}, {1.5F, 1.5F, 1}});
    const Vec3 corner = node.ToWorld().Point(Vec2(1, 0.5F));

    for (Node* parent : {&mirrored, &world.Scene()}) {
        node.SetParent(*parent);
        EXPECT_LT(glm::distance(node.ToWorld().Point(Vec2(1, 0.5F)), corner), 1e-4F);
    }
    EXPECT_NEAR(node.LocalRotation().z, 45, 1e-3F);
}

TEST(WorldTest, GlobalsEndWithTheirWorld) {
    for (int launch = 0; launch < 2; ++launch) {
        // Had the trace outlived the first world, the second round would find two entries.
        const World world;
        Note("launch");
        EXPECT_EQ(Global<Trace>().size(), 1U);
    }
}

}  // namespace
}  // namespace engine
