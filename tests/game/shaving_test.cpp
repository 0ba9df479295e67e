/*
 * Plays a level up to a shaving, brow, eyeliner or cream tool with the autoplayer, then either
 * lets it play on or works the tool with a finger of the test's own. What the tool has done is
 * read from the Eyebrow on each area, which holds its progress and whether it is finished, and
 * from the alpha of the area's sprites. The tool's own state tells when the whole job is over. The
 * areas belong to the customer and not to the tool, so one pass or tool can leave its mark on them
 * for the next.
 */
#include <gmock/gmock.h>

#include "autoplay/player.h"
#include "core/flow/level_manager.h"
#include "core/rig/draw_dashed_line.h"
#include "core/tools/eyebrow.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "tools/cleaning/cream_tool.h"
#include "tools/cleaning/shaving_tool.h"
#include "tools/common/area_tool.h"

namespace autoplay {
namespace {

using core::CustomerParts;
using core::Eyebrow;

constexpr float kFrame = 1.0F / 60;

float AlphaOf(const Node& node) {
    return node.Get<SpriteRenderer>()->color.a;
}

/// A level that the autoplayer has played up to one of its tools, with a finger of the test's own.
struct AtTool {
    AtTool(int level, const std::string& name) : game({.firstLevel = level}) {
        player.PlayUntil([&] { return player.PromptName() == name; });
        player.Wait(kFrame);
    }
    // Looks for T on the node of the tool in use, so a tool must be current and must carry that
    // component itself.
    template <class T>
    static T& Current() {
        return *core::Customer().usedTool()->GetNode().Get<T>();
    }
    // Steps the game without the autoplayer, so that only the test's own finger acts. A part of a
    // frame counts as a whole one.
    void Run(float seconds) {
        for (float time = 0; time < seconds; time += kFrame) game.Step(kFrame);
    }
    /// Moves the finger so that `tip` lands on the point, in one frame.
    void JumpTo(const Node& tip, Vec2 point) {
        const Camera& camera = *Camera::Main();
        // Shifts the finger by the gap between tip and point on the screen, which keeps the grip:
        // a finger 40 pixels from the tip ends 40 pixels from the point.
        finger.MoveTo(finger.Position() + camera.WorldToScreen(point) - camera.WorldToScreen(tip.Position()));
        game.Step(kFrame);
    }

    // Declared before the player, which is built from it and must not outlive it.
    Launched game;
    Player player{game};
    Finger finger;
};

Eyebrow& AreaOf(const Ref<Node>& node) {
    return *node->Get<Eyebrow>();
}

TEST(Shaver, EndsOnceWhenItsLastTwoAreasFinishInTheSameFrame) {
    AtTool level(5, "Shaver");
    auto& shaver = AtTool::Current<tools::ShavingTool>();
    int ends = 0;
    // Counts the endings in the log, because the state would read Used whether the tool had ended
    // once or twice.
    const LogListener listener([&](LogLevel, std::string_view line) {
        if (line.find("(BeardShaver) : StateOnUsed") != std::string_view::npos) ++ends;
    });
    level.finger.Press(Vec2(Global<Screen>().size) * Vec2(0.5F, 0.6F));
    level.Run(3);
    level.finger.Lift();
    level.Run(1);
    EXPECT_EQ(shaver.State(), ToolState::Moving) << "letting go never puts it back";

    // Two areas that one spot reaches, and the others.
    const Refs<Node>& areas = CustomerParts().mustache;
    constexpr float kReach = 0.9F;
    std::optional<std::pair<Ref<Node>, Ref<Node>>> pair;
    for (const Ref<Node>& a : areas) {
        for (const Ref<Node>& b : areas) {
            // Areas less than 1.8 apart have a midpoint less than 0.9 from each, so the tip can
            // work both from there. The first such pair is kept.
            if (a != b && !pair && Distance(a->Position(), b->Position()) < 2 * kReach) pair = {a, b};
        }
    }
    ASSERT_TRUE(pair) << "no two patches of stubble lie close enough together";
    const Node& tip = *shaver.trigger_point;
    level.finger.Press(Vec2(Global<Screen>().size) * Vec2(0.5F, 0.6F));
    // Finishes all the other areas first, which leaves the pair as the last two. The limit of 300
    // tries turns an area that never finishes into a failure instead of an endless loop.
    for (const Ref<Node>& area : areas) {
        if (area == pair->first || area == pair->second) continue;
        for (int tries = 0; tries < 300 && !AreaOf(area).isSuc; ++tries) level.JumpTo(tip, area->Position());
        ASSERT_TRUE(AreaOf(area).isSuc) << area->Name();
    }
    // The two must start level, or one could finish frames before the other and the shared last
    // frame would not be put to the test.
    ASSERT_EQ(AreaOf(pair->first).CompletionProgress, AreaOf(pair->second).CompletionProgress);

    const Vec2 between = (Vec2(pair->first->Position()) + Vec2(pair->second->Position())) / 2.0F;
    // Stops in the very frame in which the first area finishes, so the next check shows that the
    // second was finished by then as well.
    for (int frames = 0; frames < 300 && !AreaOf(pair->first).isSuc; ++frames) level.JumpTo(tip, between);
    EXPECT_TRUE(AreaOf(pair->second).isSuc);
    level.Run(1);
    EXPECT_EQ(shaver.State(), ToolState::Used);
    EXPECT_EQ(ends, 1);
    level.finger.Lift();
    // Playing the level on to its cream shows that the shaver's ending let the next tool come.
    EXPECT_THAT(level.player.PlayLevel().tools, testing::Contains("FaceCream"));
}

TEST(Razor, ComesHomeWithItsStripWornAwayAndTheStubbleGone) {
    AtTool level(12, "Razor");
    auto& razor = AtTool::Current<tools::ShavingTool>();
    Node& handle = razor.Handle();
    // A copy taken before any shaving, to compare with the place the handle returns to.
    const Vec3 rest = handle.LocalPosition();
    level.player.PlayUntil([&] { return razor.State() == ToolState::Used; });
    EXPECT_EQ(AlphaOf(*handle.Find("Razor/Strip")), 0);
    // The tool counts as used before this wait, which gives the handle time to get home.
    level.player.Wait(1.5F);
    EXPECT_LT(Distance(handle.LocalPosition(), rest), 0.01F);
    for (const Ref<Node>& stubble : CustomerParts().mustache) {
        // The two alphas run opposite ways: the stubble has to vanish while the smooth skin
        // beneath its node comes in.
        EXPECT_LT(AlphaOf(*stubble), 0.05F) << stubble->Name();
        EXPECT_GT(AlphaOf(*stubble->Find("Smooth")), 0.95F) << stubble->Name();
    }
}

/// Level 8's razor fades the stubble out, level 12's fades a smooth skin in.
struct RazorOf : testing::TestWithParam<int> {};

TEST_P(RazorOf, ShavesWhereverItsHeadIsInsideAPatchsFrame) {
    AtTool level(GetParam(), "Razor");
    auto& razor = AtTool::Current<tools::ShavingTool>();
    level.finger.Press(Vec2(Global<Screen>().size) * Vec2(0.5F, 0.6F));
    level.Run(3);
    ASSERT_EQ(razor.State(), ToolState::Moving);
    const Node& blade = *razor.trigger_point;
    // Taken up again by its head, as a person holds it to shave.
    level.finger.Lift();
    level.Run(0.5F);
    level.finger.Press(Camera::Main()->WorldToScreen(blade.Position()));
    level.Run(2 * kFrame);

    // Each patch, worked from inside a corner and inside the top and bottom edges of its frame, away from its middle.
    for (const Ref<Node>& patch : CustomerParts().mustache) {
        const Rect drawn = patch->Get<SpriteRenderer>()->Bounds();
        const Vec2 half = drawn.Size() / 2.0F;
        const Vec2 middle = drawn.Centre();
        // Fractions of half the frame's size, so every spot lies inside it. In a patch 2 wide and
        // 1 high, the first spot is 0.75 and 0.375 from the middle.
        for (const Vec2 toward : {Vec2(0.75F, 0.75F), Vec2(-0.75F, -0.75F), Vec2(0, 0.85F), Vec2(0, -0.85F)}) {
            Eyebrow& area = AreaOf(patch);
            // A patch finished at an earlier spot is left, since the check below asks for further
            // progress.
            if (area.isSuc) break;
            const float before = area.CompletionProgress;
            // The handle follows the finger a frame late: each move waits for it.
            for (int moves = 0; moves < 4; ++moves) {
                // The jump steps one frame and the run two more, so each spot gets twelve frames
                // of work in four moves.
                level.JumpTo(blade, middle + half * toward);
                level.Run(2 * kFrame);
            }
            EXPECT_GT(area.CompletionProgress, before) << patch->Name() << " at " << toward.x << ", " << toward.y;
        }
    }
    level.finger.Lift();
}

INSTANTIATE_TEST_SUITE_P(Levels, RazorOf, testing::Values(8, 12));

struct FramedTool {
    int level;
    const char* name;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of FramedTool. A
// failure then names the case as "BrowScraper2" instead of printing raw bytes.
void PrintTo(const FramedTool& tool, std::ostream* out) {
    *out << tool.name << tool.level;
}

/// The brow tools and the eyeliner work wherever the frame that they draw says, and not only about its middle.
struct WorksInItsFrame : testing::TestWithParam<FramedTool> {};

TEST_P(WorksInItsFrame, FromInsideTheTopAndBottomEdgesAndTheCorners) {
    AtTool level(GetParam().level, GetParam().name);
    auto& tool = dynamic_cast<tools::AreaTool&>(*core::Customer().usedTool());
    // The autoplayer brings the tool into use; from there the test takes hold of it with its own
    // finger.
    level.player.PlayUntil([&] { return tool.State() == ToolState::Using; });
    level.player.Wait(kFrame);
    // These tools are aimed by their own node, unlike the razors, which have a separate trigger
    // point.
    const Node& tip = tool.GetNode();
    level.finger.Press(Camera::Main()->WorldToScreen(tip.Position()));
    level.Run(2 * kFrame);
    for (const tools::Dirt_Face& area : tool.Areas()) {
        ASSERT_TRUE(area.dashedLine) << area.Dirt->Name();
        // Measures the first sprite under the dashed line and not the area's own sprite, because
        // the drawn frame is what tells a player where to work.
        const Rect framed = area.dashedLine->GetNode().GetInChildren<SpriteRenderer>()->Bounds();
        const Vec2 half = framed.Size() / 2.0F;
        for (const Vec2 toward : {Vec2(0, 0.85F), Vec2(0, -0.85F), Vec2(0.75F, 0.75F), Vec2(-0.75F, -0.75F)}) {
            Eyebrow& worked = AreaOf(area.Dirt);
            if (worked.isSuc) break;
            const float before = worked.CompletionProgress;
            for (int moves = 0; moves < 4; ++moves) {
                level.JumpTo(tip, framed.Centre() + half * toward);
                level.Run(2 * kFrame);
            }
            EXPECT_GT(worked.CompletionProgress, before) << area.Dirt->Name() << " at " << toward.x << ", " << toward.y;
        }
    }
    level.finger.Lift();
}

INSTANTIATE_TEST_SUITE_P(Tools, WorksInItsFrame,
                         testing::Values(FramedTool{2, "BrowScraper"}, FramedTool{3, "BrowRazor"},
                                         FramedTool{2, "Eyeliner"}, FramedTool{3, "Eyeliner"}));

TEST(FaceCream, SpoonsItsBalmOntoTheAreasThatTheShaverFinished) {
    AtTool level(5, "FaceCream");
    auto& balm = AtTool::Current<tools::CreamTool>();
    // The finger pass follows the spooning, so at this moment the balm should lie on each area in
    // full and not yet be rubbed in.
    level.player.PlayUntil([&] { return balm.IsFingerPass(); });
    for (const Ref<Node>& area : CustomerParts().mustache) {
        EXPECT_GT(AlphaOf(*area->Find("Balm")), 0.95F) << area->Name();
        EXPECT_TRUE(area->IsActiveInScene()) << area->Name();
    }
    for (int n = 1; n <= 4; ++n) {
        EXPECT_FALSE(CustomerParts().GetNode().Find("Face/Stubble-" + std::to_string(n))->IsActive()) << n;
    }
}

TEST(ScrubCream, SpoonsOnEveryAreaAndThenRubsEachAwayFromZero) {
    AtTool level(2, "ScrubCream");
    auto& cream = AtTool::Current<tools::CreamTool>();
    const Refs<Node>& areas = CustomerParts().DirtCream;
    // Stops in the middle of the spooning, with the first area done, to look at the pot and at
    // what letting go does.
    level.player.PlayUntil([&] { return AreaOf(areas.at(0)).isSuc; });

    constexpr float kTableEdge = -5.5F;
    const Ref<Node> pot = core::Customer().GetNode().Find("Box");
    ASSERT_TRUE(pot) << "the pot is handed to the customer";
    EXPECT_LT(pot->Position().y, kTableEdge) << "and stays on the tray";

    // Letting go between two areas keeps the first.
    level.player.Wait(1);
    EXPECT_EQ(cream.State(), ToolState::Using);
    EXPECT_TRUE(AreaOf(areas.at(0)).isSuc);
    EXPECT_FALSE(cream.IsFingerPass());

    level.player.PlayUntil([&] { return cream.IsFingerPass(); });
    for (const Ref<Node>& area : areas) {
        // Both passes use the same Eyebrow areas. The first was finished by spooning, as checked
        // above, and has to be unfinished and back at zero here, or the finger would have nothing
        // left to rub.
        EXPECT_FALSE(AreaOf(area).isSuc) << area->Name();
        EXPECT_EQ(AreaOf(area).CompletionProgress, 0) << area->Name();
        EXPECT_GT(AlphaOf(*area->Find("Scrub")), 0.95F) << area->Name() << " has its scrub on";
        // Exactly 1, as spooning may cover the flakes but must not fade them; only the rubbing
        // does that.
        EXPECT_EQ(AlphaOf(*area), 1) << area->Name() << " still has its flakes";
    }
    level.player.PlayUntil([&] { return cream.State() == ToolState::Used; });
    for (const Ref<Node>& area : areas) {
        EXPECT_LT(AlphaOf(*area->Find("Scrub")), 0.05F) << area->Name();
        EXPECT_LT(AlphaOf(*area), 0.05F) << area->Name();
    }
}

TEST(LipScrub, OnlyRubsWithAFinger) {
    AtTool level(4, "LipScrub");
    auto& scrub = AtTool::Current<tools::CreamTool>();
    Eyebrow& lips = AreaOf(CustomerParts().MouseDehiscence.at(0));
    // Stops at the first sign of progress. The finger pass is already on and the spoon is hidden,
    // so that progress did not come from spooning.
    level.player.PlayUntil([&] { return lips.CompletionProgress > 0; });
    EXPECT_TRUE(scrub.IsFingerPass());
    EXPECT_FALSE(scrub.GetNode().Find("Hop/Ani/Lift/Spoon")->IsActiveInScene());
    level.player.PlayUntil([&] { return scrub.State() == ToolState::Used; });
    EXPECT_LT(AlphaOf(lips.GetNode()), 0.05F);
}

}  // namespace
}  // namespace autoplay
