/*
 * Drives animators and clip players built from YAML through simulated frames, and checks the node
 * values, state names and event calls that result. The fixture turns a player description into a
 * small tree, a Tool with a child Cap, and keeps handles to both. Clips call back into an EventLog
 * on the Tool, so the order and number of fired events can be read as one string. Build has to run
 * before the other helpers that use those handles.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/animation/clip_player.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/register.h"
#include "engine/scene/loader.h"
#include "support/test_world.h"
#include "support/yaml.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct EventLog : Component {
    static void Describe(Schema<EventLog>& schema) { schema.Method("Note", &EventLog::Note); }
    void Note(const std::string& word) { heard += word; }
    std::string heard;
};

// Open moves Cap by 4 along x over one second and keeps that pose, so Cap goes from 1 to 5. Rub
// turns it to 90 degrees at 0.5 and back to 0 at 1, then loops.
constexpr char kTool[] = R"(Animator: {states: {
    Closed: {when: {Enable: Open}},
    Open: {tracks: {Cap: {move: {1 Linear: [4, 0]}, active: true}}, events: {0: Note a, end: Note b},
           keep: true, next: Ready},
    Ready: {when: {Work and not Tired: Rub}},
    Rub: {loop: true, tracks: {Cap: {turn: {0.5: 90, 1: 0}}}, events: {0.5: Note c}, when: {not Work: Ready}}},
  any: {End: Closed}, rewind: true})";

class AnimationTest : public support::WorldTest {
protected:
    AnimationTest() {
        RegisterComponents(Global<Registry>());
        Global<Registry>().Add<EventLog>();
    }

    static Value Document(const std::string& player) {
        return support::Yaml("{name: Tool, components: {EventLog: {}, " + player +
                             "}, children: [{name: Cap, pos: [1, 0, 0], components: {SpriteRenderer: {}}}]}");
    }

    void Build(const std::string& player) {
        tool = world.Scene().Adopt(BuildTree(Document(player)));
        cap = tool->Find("Cap");
        animator = tool->Get<Animator>();
    }

    void OpenFor(float seconds) {
        animator->SetTrigger("Enable");
        RunFor(seconds);
    }

    std::string Heard() const { return tool->Get<EventLog>()->heard; }
    float CapX() const { return cap->LocalPosition().x; }

    Ref<Node> tool;
    Ref<Node> cap;
    Ref<Animator> animator;
};

TEST_F(AnimationTest, EventsFireOncePerCrossingHoweverLongTheFrame) {
    for (const int frames : {1, 7, 500}) {
        Build(R"(Animator: {speed: 15, states: {
            First: {length: 1, events: {0: Note a, end: [Note b, Note c]}, next: Laps},
            Laps: {length: 1, loop: true, events: {0: Note d, 0.7: Note e, end: Note f}}}})");
        // Speed 15 turns 0.3 seconds into 4.5 of clip time: one for First, then three and a half
        // rounds of Laps, whose last gives d but has not reached e at 0.7.
        RunFrames(frames, 0.3F / static_cast<float>(frames));
        EXPECT_EQ(Heard(), "abcdefdefdefd") << frames;
        EXPECT_NEAR(animator->NormalizedTime(), 3.5, 1e-3);
    }
}

TEST_F(AnimationTest, ATriggerWaitsForATransitionAndABoolStays) {
    Build(kTool);
    // Closed does not ask for Work, so the trigger stays set until Ready uses it up. Rub then sees
    // Work unset and goes back before its note at 0.5.
    animator->SetTrigger("Work");
    OpenFor(0.5F);
    EXPECT_TRUE(animator->GetBool("Work"));
    EXPECT_FALSE(animator->GetBool("Enable"));
    RunFor(1);
    EXPECT_FALSE(animator->GetBool("Work"));
    EXPECT_EQ(animator->StateName(), "Ready");

    animator->SetBool("Work", true);
    RunFor(2);
    // Two seconds with the bool set pass 0.5 and 1.5 in Rub, one c each.
    EXPECT_EQ(Heard(), "abcc");
    animator->SetTrigger("End");
    RunFrames(1);
    EXPECT_EQ(animator->StateName(), "Closed");
}

TEST_F(AnimationTest, AKeptPoseStaysAndTheRestFadesBack) {
    Build(kTool);
    animator->SetBool("Work", true);
    OpenFor(1.5F);
    EXPECT_NEAR(cap->LocalRotation().z, 90, 2);
    animator->SetBool("Work", false);
    RunFrames(1);
    // Rub's turn is not kept, so it fades out over several frames; Open's move is kept and holds x
    // at 5.
    EXPECT_GT(cap->LocalRotation().z, 70);
    RunFor(0.2F);
    EXPECT_EQ(cap->LocalRotation().z, 0);
    EXPECT_FLOAT_EQ(CapX(), 5);
}

TEST_F(AnimationTest, ARestartGoesBackToRestButLeavesWhatTheGameSet) {
    Build(kTool);
    OpenFor(0.5F);
    cap->SetActive(false);
    animator->speed = 0;
    RunFor(1);
    // Halfway through Open, x is 1 + 4 * 0.5 = 3. The restart below puts back the position, the
    // state and the parameters, but not the active flag, which the test changed after the clip had
    // begun.
    EXPECT_NEAR(CapX(), 3, 1e-3);
    animator->SetBool("Work", true);
    tool->Restart();
    EXPECT_EQ(CapX(), 1);
    EXPECT_EQ(animator->StateName(), "Closed");
    EXPECT_FALSE(animator->GetBool("Work"));
    EXPECT_FALSE(cap->IsActive());
}

TEST_F(AnimationTest, DisablingFreezesAndARestartMeanwhileIsNoticed) {
    Build("Animator: {states: {Slide: {tracks: {Cap: {pos: {1 Linear: [3, 0]}}}}}}");
    RunFor(0.5F);
    animator->SetEnabled(false);
    RunFor(1);
    animator->SetEnabled(true);
    EXPECT_NEAR(CapX(), 2, 1e-3);
    // A restart that comes while the animator is off must still count once it is on again, taking
    // x from 2 back to 1.
    animator->SetEnabled(false);
    tool->Restart();
    animator->SetEnabled(true);
    EXPECT_EQ(CapX(), 1);
}

TEST_F(AnimationTest, ANodeTakenAwayIsLeftAloneUntilARewindRecallsIt) {
    Build(kTool);
    OpenFor(0.5F);
    cap->SetParent(AddNode("Table"));
    RunFor(1);
    tool->Restart();
    EXPECT_NEAR(cap->Position().x, 3, 1e-3);
    // Restart leaves Cap under Table at x 3; disabling brings the rewind that kTool asks for,
    // which returns Cap to its old parent and to x 1.
    animator->SetEnabled(false);
    EXPECT_EQ(cap->Parent(), tool);
    EXPECT_EQ(CapX(), 1);
}

TEST_F(AnimationTest, ACopyMadeInMidClipStartsFromRestAndDrivesItsOwnNodes) {
    Build(kTool);
    OpenFor(0.5F);
    animator->speed = 0;
    Node& copy = tool->CopyTo(world.Scene());
    EXPECT_EQ(copy.Find("Cap")->LocalPosition().x, 1);
    copy.Get<Animator>()->speed = 1;
    copy.Get<Animator>()->SetTrigger("Enable");
    RunFor(2);
    EXPECT_FLOAT_EQ(copy.Find("Cap")->LocalPosition().x, 5);
    EXPECT_NEAR(CapX(), 3, 1e-3);
}

TEST_F(AnimationTest, AClipThatHidesItsOwnNodePlaysAgainWhenShown) {
    Build(R"(ClipPlayer: {play: Out, clips: {Out: {events: {end: Note a},
        tracks: {.: {active: {0.3: false}}, Cap: {alpha: {0.3: 0}, order: {0.1: 7}}}}}})");
    for (const char* heard : {"a", "aa"}) {
        tool->SetActive(true);
        EXPECT_EQ(cap->Get<SpriteRenderer>()->color.a, 1);
        RunFor(0.2F);
        EXPECT_EQ(cap->Get<SpriteRenderer>()->order, 7);
        // Playing the clip that already runs must not start it over: 0.2 + 0.12 passes 0.3 and
        // hides the node, while a fresh start would only be at 0.12.
        tool->Get<ClipPlayer>()->Play("Out");
        RunFor(0.12F);
        EXPECT_FALSE(tool->IsActive());
        EXPECT_FALSE(tool->Get<ClipPlayer>()->IsPlaying());
        EXPECT_EQ(Heard(), heard);
    }
}

TEST_F(AnimationTest, MistakesAreReportedWithTheirLine) {
    EXPECT_THAT(CheckTree(Document(kTool)), ElementsAre());
    const std::pair<const char*, const char*> cases[] = {
        {"{tracks: {Lid: {turn: 5}}}", "Lid"},
        {"{tracks: {.: {alpha: 0}}}", "no sprite or widget"},
        {"{tracks: {Cap: {turn: {1 Springy: 5}}}}", "Springy"},
        {"{events: {0: Shout}}", "Shout"},
        {"{next: Nowhere}", "Nowhere"},
        {"{when: {Work or Play: Idle}}", "not a condition"},
        {"{length: 1, events: {2: Note a}}", "beyond"},
    };
    for (const auto& [state, reason] : cases) {
        // The line break puts the state on the second line, which the reported position must name.
        EXPECT_THAT(CheckTree(Document(std::string("Animator: {states: {\n Idle: ") + state + "}}")),
                    ElementsAre(AllOf(HasSubstr("test.yaml:2"), HasSubstr(reason))));
    }
}

}  // namespace
}  // namespace engine
