#include <gmock/gmock.h>

#include "autoplay/newcomer.h"
#include "autoplay/player.h"
#include "autoplay/prompt.h"
#include "core/flow/level_manager.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace autoplay {
namespace {

using namespace core;

/// The tool on offer once it has been lifted, or none.
Ref<ToolBase> LiftedTool() {
    const Ref<RoleItem> holder = TrayHolder();
    const Ref<ToolBase> tool = holder ? holder->usedTool() : nullptr;
    return tool && tool->State() != ToolState::Disable && tool->State() != ToolState::Ready ? tool : nullptr;
}

/// The lifted tool's hint is shown and has come to rest where it points.
bool HintRests() {
    const Ref<ToolBase> tool = LiftedTool();
    return tool && tool->Hint() && tool->Hint()->GetNode().IsActive() && tool->Hint()->IsInPlace();
}

void ForEachNode(Node& node, const std::function<void(Node&)>& visit) {
    visit(node);
    for (const auto& child : node.Children()) ForEachNode(*child, visit);
}

/// Stops the hint hands from being drawn, whatever the game does with them.
void HideHintHands() {
    ForEachNode(World::Current().Root(), [](Node& node) {
        if (!node.Get<ToolTipHand>()) return;
        if (const Ref<SpriteRenderer> hand = node.Get<SpriteRenderer>()) hand->SetEnabled(false);
    });
}

/// A sprite of a made-up frame, drawn over the customer as what is lifted is.
Drawn Lifted(std::string picture, Rect rect, Vec2 pin = {}) {
    return Drawn{.rect = rect, .picture = std::move(picture), .layer = SortingLayer::UI, .pin = pin};
}

Vec2 OnScreen(Vec2 world) {
    return Camera::Main()->WorldToScreen(world);
}

// The view is checked against what the game knows: the hint that it sees is where the tool's hint points, and the
// thing that it sees held is the lifted tool.
TEST(NewcomerView, SeesTheHintWhereItPointsAndTheToolThatIsLifted) {
    Launched game({.firstLevel = 1, .style = Style::newcomer, .fps = 30, .size = {540, 960}});
    Newcomer newcomer(game);
    newcomer.PlayUntil(HintRests, 120);
    newcomer.PlayUntil([] { return true; }, 1);
    const ScreenView view = LookAtScreen();
    const float width = view.size.x;
    ASSERT_TRUE(view.hint);
    EXPECT_LT(Distance(view.hint->tip, OnScreen(LiftedTool()->Hint()->Target())), 0.05F * width);
    const std::optional<SeenHeld> held = view.Held();
    ASSERT_TRUE(held);
    const Vec2 tool = OnScreen(LiftedTool()->Position());
    EXPECT_LT(Distance(glm::clamp(tool, held->rect.min, held->rect.max), tool), 0.05F * width);
    EXPECT_EQ(view.title, "Face wipe");
    EXPECT_EQ(view.currentStage, 0);
}

// The hint blinks between an open hand and a pressing one: both are drawn with the fingertip on the spot, so that
// the eye reads the same spot from either picture.
TEST(NewcomerView, ReadsTheHintsFingertipFromBothOfItsPictures) {
    Launched game({.firstLevel = 1, .style = Style::newcomer, .fps = 30, .size = {540, 960}});
    Newcomer newcomer(game);
    newcomer.PlayUntil(HintRests, 120);
    const float width = newcomer.LastView().size.x;
    std::map<bool, int> seen;
    newcomer.PlayUntil(
        [&] {
            const ScreenView view = LookAtScreen();
            if (!view.hint || !HintRests()) return seen.size() == 2;
            ++seen[view.hint->pressing];
            EXPECT_LT(Distance(view.hint->tip, OnScreen(LiftedTool()->Hint()->Target())), 0.01F * width)
                << (view.hint->pressing ? "pressing" : "open");
            return seen.size() == 2;
        },
        10);
}

// A wide window keeps bars beside the game, as the real window does, and the game gets a screen no wider than a
// tablet's: what the newcomer judges lengths by is the picture on that screen, which holds her face, the tray and
// where the hint points. The player used to get the whole window as its screen, a shape no player ever sees.
TEST(NewcomerView, PlaysAWideWindowOnTheScreenThatTheWindowGivesTheGame) {
    Launched game({.firstLevel = 1, .style = Style::newcomer, .fps = 30, .size = {1280, 720}});
    Newcomer newcomer(game);
    newcomer.PlayUntil(HintRests, 120);
    const ScreenView view = LookAtScreen();
    EXPECT_EQ(view.size, Vec2(540, 720));
    ASSERT_TRUE(view.picture && view.face && view.tray && view.hint);
    EXPECT_LE(view.PictureWidth(), view.size.x);
    EXPECT_GT(view.PictureWidth(), 0.7F * view.size.x);
    const auto within = [&](const Rect& rect) {
        return rect.min.x >= view.picture->min.x - 1 && rect.max.x <= view.picture->max.x + 1;
    };
    EXPECT_TRUE(within(*view.face));
    EXPECT_TRUE(within(*view.tray));
    EXPECT_TRUE(within(Rect{view.hint->tip, view.hint->tip}));
}

// A made-up frame: a hand out of the tray with no tool drawn lifted is itself the tool, working where it touches;
// beside a lifted tool, such a hand is not the tool.
TEST(NewcomerView, CountsAHandAsTheToolOnlyWhenItIsAlone) {
    ScreenView alone{.size = {540, 960}};
    alone.drawn = {Lifted("ui/tray", {{20, 20}, {520, 200}}, {270, 110}),
                   Lifted("hands/rub", {{200, 400}, {320, 560}}, {230, 540})};
    Understand(alone);
    ASSERT_EQ(alone.heldThings.size(), 1U);
    EXPECT_LT(Distance(alone.heldThings.front().at, Vec2(230, 540)), 1);
    ASSERT_TRUE(alone.Held());
    EXPECT_LT(Distance(alone.Held()->at, Vec2(230, 540)), 1);

    ScreenView beside = alone;
    beside.drawn.push_back(Lifted("tools/wipe/packet", {{380, 600}, {460, 680}}, {420, 640}));
    beside.drawn.push_back(Lifted("hint/open", {{300, 300}, {360, 380}}, {300, 380}));
    Understand(beside);
    ASSERT_EQ(beside.heldThings.size(), 1U);
    EXPECT_LT(Distance(beside.heldThings.front().at, Vec2(420, 640)), 1);
    ASSERT_TRUE(beside.hint);
    EXPECT_LT(Distance(beside.hint->tip, Vec2(300, 380)), 1);
}

// A made-up frame of the tray and what lies about it: a bottle that stands in the tray and reaches a little above its
// rim is not held, a patch held out over the rim is, and so is a finger that points apart from the lifted case.
TEST(NewcomerView, TellsWhatIsHeldFromWhatStandsInTheTray) {
    ScreenView view{.size = {540, 960}};
    view.drawn = {Lifted("salon/tray", {{20, 20}, {520, 200}}, {270, 110}),
                  Lifted("tools/essence/bottle", {{60, 60}, {110, 214}}, {85, 100}),
                  Lifted("tools/eye-patches/patch-r", {{300, 150}, {400, 240}}, {350, 195}),
                  Lifted("hands/point", {{120, 600}, {200, 700}}, {130, 690})};
    Understand(view);
    ASSERT_EQ(view.heldThings.size(), 2U);
    EXPECT_LT(Distance(view.heldThings[0].at, Vec2(350, 195)), 1);
    EXPECT_LT(Distance(view.heldThings[1].at, Vec2(130, 690)), 1);
}

// A made-up frame: the tool that the finger carries, and the hand on it, move because the finger does, and leave the
// screen's print as it was; hair that changes beside them, or a hand that leaves, does not.
TEST(NewcomerView, LeavesWhatTheFingerCarriesOutOfTheScreensPrint) {
    ScreenView view{.size = {540, 960}};
    view.drawn = {Drawn{.rect = {{100, 500}, {440, 900}}, .picture = "customers/mira/hair"},
                  Lifted("tools/dye-comb/comb", {{200, 600}, {300, 700}}),
                  Lifted("hands/pinch-fingers", {{250, 550}, {350, 650}}),
                  Lifted("hands/open", {{400, 100}, {500, 200}})};
    const Rect carried{{200, 550}, {350, 700}};
    const std::size_t still = view.Fingerprint(carried);

    ScreenView moved = view;
    for (const std::size_t i : {1, 2})
        moved.drawn[i].rect = {view.drawn[i].rect.min + 40.0F, view.drawn[i].rect.max + 40.0F};
    EXPECT_EQ(moved.Fingerprint(Rect{{240, 590}, {390, 740}}), still);
    EXPECT_NE(moved.Fingerprint(), view.Fingerprint());

    ScreenView dyed = view;
    dyed.drawn[0].picture = "customers/mira/hair-dyed";
    EXPECT_NE(dyed.Fingerprint(carried), still);

    ScreenView leaving = view;
    leaving.drawn[3].rect = {{420, 40}, {520, 140}};
    EXPECT_NE(leaving.Fingerprint(carried), still);
}

// A made-up frame: dashes mark where to work whatever their outline, the ring about a spot as the oval about the face.
TEST(NewcomerView, TakesDashedRingsAndOvalsForFrames) {
    ScreenView view{.size = {540, 960}};
    view.drawn = {Lifted("effects/face-target", {{100, 300}, {440, 780}}),
                  Lifted("effects/target", {{250, 500}, {290, 540}}),
                  Lifted("effects/lather", {{200, 200}, {300, 240}})};
    Understand(view);
    ASSERT_EQ(view.frames.size(), 2U);
    EXPECT_LT(Distance(view.frames[0].Centre(), Vec2(270, 540)), 1);
    EXPECT_LT(Distance(view.frames[1].Centre(), Vec2(270, 520)), 1);
}

// A made-up frame of a compact in one hand and its brush in the other, the open lid touching both: the brush is a thing
// apart, which works at its bristles, and is told from the compact where they overlap; with one hand on them, they are
// one thing.
TEST(NewcomerView, TellsApartWhatTwoHandsHold) {
    ScreenView view{.size = {540, 960}};
    view.drawn = {Lifted("tools/blush/lid-open", {{96, 308}, {208, 416}}, {152, 312}),
                  Lifted("tools/blush/pan", {{93, 242}, {212, 316}}, {152, 300}),
                  Lifted("tools/blush/brush", {{163, 369}, {361, 543}}, {199, 505}),
                  Lifted("hands/pinch-fingers", {{0, 133}, {128, 355}}, {99, 268}),
                  Lifted("hands/pinch-fingers", {{261, 298}, {446, 521}}, {290, 434})};
    ScreenView oneHand = view;
    oneHand.drawn.pop_back();
    Understand(view);
    ASSERT_EQ(view.heldThings.size(), 2U);
    const SeenHeld& brush = *std::ranges::find_if(
        view.heldThings, [](const SeenHeld& thing) { return thing.rect.Contains(Vec2(300, 500)); });
    EXPECT_LT(Distance(brush.at, Vec2(199, 505)), 1);
    EXPECT_FALSE(brush.rect.Contains(Vec2(150, 280))) << "the brush took in the compact in the other hand";
    ASSERT_TRUE(brush.grip);
    EXPECT_LT(Distance(*brush.grip, Vec2(290, 434)), 1);
    // Where the two lie one over the other, the one that works nearest is the one looked for.
    ASSERT_TRUE(view.Held(Vec2(205, 410)));
    EXPECT_LT(Distance(view.Held(Vec2(205, 410))->at, brush.at), 1);
    Understand(oneHand);
    EXPECT_EQ(oneHand.heldThings.size(), 1U);
}

// A made-up frame of tweezers, both arms pinned where they are joined and turned aside: they work at their tips, the
// far corner of the pair. Blades pinned at their middle, as scissors, work where they are pinned.
TEST(NewcomerView, TakesAPairOfArmsToWorkAtTheirTips) {
    ScreenView tweezers{.size = {540, 960}};
    tweezers.drawn = {Lifted("tools/tweezers/arm-l", {{160, 500}, {250, 680}}, {248, 502}),
                      Lifted("tools/tweezers/arm-r", {{165, 500}, {250, 676}}, {248, 502}),
                      Lifted("hands/pinch-fingers", {{220, 440}, {330, 560}}, {236, 530})};
    Understand(tweezers);
    ASSERT_EQ(tweezers.heldThings.size(), 1U);
    EXPECT_LT(Distance(tweezers.heldThings.front().at, Vec2(160, 680)), 1);

    ScreenView scissors{.size = {540, 960}};
    scissors.drawn = {Lifted("tools/scissors/blade-l", {{200, 500}, {300, 700}}, {250, 600}),
                      Lifted("tools/scissors/blade-r", {{200, 500}, {300, 700}}, {250, 600})};
    Understand(scissors);
    ASSERT_EQ(scissors.heldThings.size(), 1U);
    EXPECT_LT(Distance(scissors.heldThings.front().at, Vec2(250, 600)), 1);
}

// A dot drawn on a tool, as the rings' colour marks an iron's plates, says where it works; the same dot away from the
// tool says nothing of it.
TEST(NewcomerView, TakesADotDrawnOnAToolForWhereItWorks) {
    const std::vector<Drawn> iron = {Lifted("tools/electric-iron/jaw-l", {{180, 520}, {270, 615}}, {260, 530}),
                                     Lifted("tools/electric-iron/jaw-r", {{182, 527}, {273, 615}}, {260, 530})};
    for (const auto& [dot, marked] : {std::pair{Vec2(207, 593), true}, std::pair{Vec2(400, 300), false}}) {
        ScreenView view{.drawn = iron, .size = {540, 960}};
        view.drawn.push_back(Drawn{
            .rect = Rect::Around(dot, Vec2(8)), .picture = "effects/aim-tip", .layer = SortingLayer::UI, .pin = dot});
        Understand(view);
        ASSERT_EQ(view.heldThings.size(), 1U) << "the dot is no tool of its own";
        EXPECT_EQ(view.heldThings.front().marked, marked);
        EXPECT_EQ(Distance(view.heldThings.front().at, dot) < 1, marked);
    }
}

// With the hint hand never drawn, it cannot know where the tool has to go: it does not go straight there, is lost, and
// tries what people try.
TEST(NewcomerView, WithTheHintHiddenItFallsBackOnWhatPeopleTry) {
    Launched game({.firstLevel = 1, .style = Style::newcomer, .fps = 30, .size = {540, 960}});
    Newcomer newcomer(game, HideHintHands);
    std::optional<Vec2> target;
    bool sawHint = false;
    newcomer.PlayUntil(
        [&] {
            sawHint = sawHint || newcomer.LastView().hint;
            const Ref<ToolBase> tool = LiftedTool();
            if (tool && tool->Hint() && !target) target = OnScreen(tool->Hint()->Target());
            return target && newcomer.LostCount() > 0;
        },
        120);
    EXPECT_FALSE(sawHint);
    const auto width = static_cast<float>(game.settings.size.x);
    ASSERT_FALSE(newcomer.Presses().empty());
    for (const Vec2 press : newcomer.Presses()) {
        EXPECT_GT(Distance(press, *target), 0.05F * width) << "it pressed where only the hidden hint pointed";
    }
    EXPECT_GT(Distance(newcomer.LastView().Held()->at, *target), 0.05F * width)
        << "it brought the tool to where only the hidden hint pointed";
}

/// A carried tool and the point of it that the game judges.
struct CarriedTool {
    int level;
    const char* tool;
    /// Below the tool's node; empty for the node itself.
    const char* judged;
    /// How far from it the point that is seen may lie, in units: the game's reach, or less where the frames that mark
    /// the spots are narrower than it.
    float reach;
    /// It works while carried, without ever being Using, once that point is shown.
    bool worksCarried = false;
};

void PrintTo(const CarriedTool& tool, std::ostream* out) {
    *out << tool.tool << tool.level;
}

struct SeenAtWork : testing::TestWithParam<CarriedTool> {};

// Once the tool is at work, the point that a person takes it to work at, where its picture is pinned, lies within the
// reach that the game judges from its own point: brought by what is drawn, it works.
TEST_P(SeenAtWork, WhereTheGameJudgesIt) {
    const CarriedTool& carried = GetParam();
    Launched game({.firstLevel = carried.level, .fps = 30, .size = {540, 960}});
    Player player{game};
    const auto tool = [&]() -> Ref<ToolBase> {
        const Ref<ToolBase> used = TrayHolder() ? TrayHolder()->usedTool() : nullptr;
        return used && used->GetNode().Name() == carried.tool ? used : nullptr;
    };
    const auto point = [&]() -> Ref<Node> {
        Node& node = tool()->GetNode();
        return *carried.judged ? node.Find(carried.judged) : Ref<Node>(node);
    };
    player.PlayUntil([&] {
        if (!tool()) return false;
        if (!carried.worksCarried) return tool()->State() == ToolState::Using;
        return tool()->State() == ToolState::Moving && point()->IsActiveInScene();
    });
    player.Wait(0.1F);
    const Vec2 judged = OnScreen(Vec2(point()->Position()));
    const ScreenView view = LookAtScreen();
    const std::optional<SeenHeld> held = view.Held(judged);
    ASSERT_TRUE(held);
    const float unit = Distance(OnScreen(Vec2(0)), OnScreen(Vec2(1, 0)));
    EXPECT_LT(Distance(held->at, judged) / unit, carried.reach);
}

INSTANTIATE_TEST_SUITE_P(Tools, SeenAtWork,
                         testing::Values(CarriedTool{1, "Lipstick", "", 1}, CarriedTool{2, "Scissors", "", 0.6F},
                                         CarriedTool{5, "Shaver", "Hop/Ani/Shaver/Bend/Foil", 0.5F, true},
                                         CarriedTool{8, "Dress", "", 0.5F}, CarriedTool{10, "Scissors", "", 0.6F},
                                         CarriedTool{9, "NoseShadow", "", 0.5F}, CarriedTool{1, "Blush", "", 0.5F}));

}  // namespace
}  // namespace autoplay
