#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "autoplay/finger.h"
#include "autoplay/player.h"
#include "autoplay/screen_view.h"
#include "core/flow/level_manager.h"
#include "core/rig/draw_dashed_line.h"
#include "core/tools/color_disc.h"
#include "core/tools/eyebrow.h"
#include "core/tools/tool_tip_hand.h"
#include "core/ui/ui_manager.h"
#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/scene/description.h"
#include "game/play_up_to.h"
#include "tools/common/area_tool.h"

namespace autoplay {
namespace {

using namespace core;

float Progress(const Refs<Node>& areas, std::size_t i) {
    return areas.at(i)->Get<Eyebrow>()->CompletionProgress;
}

// The two sides of the nose lie closer together than the brush reaches, so both are often in reach at once.
TEST(NoseShadow, WorksOneSideOfTheNoseAtATimeAndFinishes) {
    Launched game({.firstLevel = 9, .fps = 30});
    Player player(game);
    const Ref<ToolBase> brush = PlayUpTo(player, "NasalShadow");
    const Refs<Node> sides = CustomerParts().getEyeShadow(0);
    std::array<float, 2> last{};
    int bothAtOnce = 0;
    player.PlayUntil([&] {
        const std::array now{Progress(sides, 0), Progress(sides, 1)};
        bothAtOnce += now[0] > last[0] && now[1] > last[1] ? 1 : 0;
        last = now;
        return brush->State() == ToolState::Used;
    });
    EXPECT_EQ(bothAtOnce, 0);
    for (const Ref<Node>& side : sides) EXPECT_TRUE(side->IsActive()) << side->Name();
}

// No hint shows the way on the nose, only a dashed ring on each side of it, and a person works anywhere inside a ring:
// the brush has to work there, at the ring's middle and towards its rim on every side, at every shape of screen.
TEST(NoseShadow, TheBrushWorksAnywhereInsideTheRingsOnTheNose) {
    for (const Int2 size : {Int2(540, 960), Int2(540, 720), Int2(1080, 2340)}) {
        Launched game({.firstLevel = 9, .fps = 30, .size = size});
        Player player(game);
        const Ref<ToolBase> brush = PlayUpTo(player, "NasalShadow");
        player.PlayUntil([&] { return brush->State() == ToolState::Using && !brush->IsDragBlocked(); });
        const ScreenView view = LookAtScreen();
        ASSERT_EQ(view.frames.size(), 2U);
        const Refs<Node> sides = CustomerParts().getEyeShadow(0);
        std::vector<Vec2> spots;
        for (const Rect& ring : view.frames) {
            const Vec2 half = ring.Size() / 2.0F;
            for (const Vec2 towards : {Vec2(0), Vec2(0.7F, 0), Vec2(-0.7F, 0), Vec2(0, 0.7F), Vec2(0, -0.7F)}) {
                spots.push_back(Camera::Main()->ScreenToWorld(ring.Centre() + towards * half));
            }
        }
        for (std::size_t i = 0; i < spots.size(); ++i) {
            const float before = Progress(sides, 0) + Progress(sides, 1);
            brush->GetNode().SetPosition({spots[i], brush->GetNode().Position().z});
            for (int frame = 0; frame < 3; ++frame) game.Step(1.0F / 30);
            EXPECT_GT(Progress(sides, 0) + Progress(sides, 1), before)
                << size.x << "x" << size.y << ", ring " << i / 5 << ", spot " << i % 5;
        }
    }
}

// The soot and wrinkle puffs are set patting by a trigger as they reach the skin, and no bool holds the pat:
// nothing may send them back to rest while they are still at work.
// The pen waits in hand with nothing on the lids until it is on one, so the hint has to show where to line.
TEST(Eyeliner, WhileThePenWaitsTheHintShowsALidStillToLine) {
    Launched game({.firstLevel = 1});
    Player player(game);
    const Ref<ToolBase> pen = PlayUpTo(player, "eyeliner");
    player.PlayUntil([&] { return pen->State() == ToolState::Using; });
    const Refs<Node>& lids = CustomerParts().Eyeliner;
    ASSERT_TRUE(pen->Hint());
    EXPECT_LT(Distance(pen->Hint()->Target(), lids.at(0)->Position()), 0.1F);
    player.PlayUntil([&] { return lids.at(0)->IsActive() != lids.at(1)->IsActive(); });
    const Node& open = lids.at(0)->IsActive() ? *lids.at(1) : *lids.at(0);
    ASSERT_TRUE(pen->Hint());
    EXPECT_LT(Distance(pen->Hint()->Target(), open.Position()), 0.1F) << "the hint stays on the lid that is lined";
}

// The cap comes off only while a finger is down, so from the moment the hands hold the pen the hint presses on it, and
// keeps to it as it rises to the finger.
TEST(Eyeliner, WhileTheCapWaitsTheHintPressesOnThePen) {
    Launched game({.firstLevel = 2});
    Player player(game);
    const Ref<ToolBase> pen = PlayUpTo(player, "eyeliner");
    const Node& grip = *pen->GetNode().Find("Hop/Ani/Stick/Grip");
    int opening = 0;
    int away = 0;
    player.PlayUntil([&] {
        if (pen->State() == ToolState::Moving && pen->Hint() && pen->Hint()->GetNode().IsActive()) {
            ++opening;
            away += Distance(pen->Hint()->GetNode().Position(), grip.Position()) > 0.2F ? 1 : 0;
        }
        return pen->State() == ToolState::Using;
    });
    EXPECT_GT(opening, 0);
    EXPECT_EQ(away, 0);
}

TEST(SteadyPuff, PatsOnThroughEveryAreaOnceSetGoing) {
    for (const auto& [level, name] : {std::pair{8, "SmoothingPuff"}, std::pair{10, "CleansingPuff"}}) {
        Launched game({.firstLevel = level, .fps = 30});
        Player player(game);
        const Ref<ToolBase> puff = PlayUpTo(player, "PowderPuff");
        ASSERT_EQ(puff->GetNode().Name(), name);
        const Animator& pad = *puff->GetNode().Find("Hop/Ani")->Get<Animator>();
        int worked = 0;
        int patting = 0;
        std::vector<float> last;
        player.PlayUntil([&] {
            std::vector<float> now;
            for (const tools::Dirt_Face& area : dynamic_cast<tools::AreaTool&>(*puff).Areas()) {
                now.push_back(area.dirtScript->CompletionProgress);
            }
            if (last.size() == now.size() && now != last) {
                ++worked;
                patting += pad.StateName() == "Pat" ? 1 : 0;
            }
            last = now;
            return puff->State() == ToolState::Used;
        });
        EXPECT_GT(worked, 30) << "level " << level;
        // A few frames of the lift may pass before the pat begins; after that it goes on.
        EXPECT_GT(patting, worked - 10) << "level " << level;
    }
}

// Marina's pearl shadow shows each lid as it is first brushed, clear at first, and deepens it with the work.
TEST(PearlShadow, EachLidFadesInFromClearAsItIsWorked) {
    Launched game({.firstLevel = 10, .fps = 30});
    Player player(game);
    const Ref<ToolBase> brush = PlayUpTo(player, "EyeShadow");
    ASSERT_EQ(brush->ToolId, 3007);
    const Refs<Node> lids = CustomerParts().getEyeShadow(0);
    std::vector<float> firstSeen(lids.size(), -1);
    int behind = 0;
    player.PlayUntil([&] {
        for (std::size_t i = 0; i < lids.size(); ++i) {
            if (!lids[i]->IsActive()) continue;
            const float alpha = lids[i]->Get<SpriteRenderer>()->color.a;
            if (firstSeen[i] < 0) firstSeen[i] = alpha;
            const Eyebrow& lid = *lids[i]->Get<Eyebrow>();
            behind += !lid.isSuc && alpha > lid.Progress() + 0.1F ? 1 : 0;
        }
        return brush->State() == ToolState::Used;
    });
    for (const float alpha : firstSeen) EXPECT_THAT(alpha, testing::AllOf(testing::Ge(0), testing::Lt(0.1F)));
    EXPECT_EQ(behind, 0);
}

// The box that a brush or the cushion leaves on the table is drawn as set down there, over the tools in the tray but no
// longer like the carried tool, and takes its orders back with it as the tool packs up.
TEST(LeftBox, IsSetDownOverTheTrayWhileTheToolWorksAndTakenBackAfter) {
    // Above the orders at which tools draw their pictures.
    constexpr int kToolOrders = 180;
    for (const auto& [level, toolClass] : {std::pair{1, "EyeShadow"}, {1, "Rouge"}, {2, "airCushion"}}) {
        Launched game({.firstLevel = level, .fps = 30});
        Player player(game);
        const Ref<ToolBase> tool = PlayUpTo(player, toolClass);
        const Ref<Node> box = tool->GetNode().Find("Hop/Ani/Box");
        ASSERT_TRUE(box) << toolClass;
        const auto orders = [&box] {
            std::vector<int> all;
            for (const Ref<SpriteRenderer>& picture : box->GetAllInChildren<SpriteRenderer>()) {
                all.push_back(picture->order);
            }
            return all;
        };
        const std::vector<int> before = orders();
        player.PlayUntil([&] { return tool->State() == ToolState::Using && !box->IsUnder(tool->GetNode()); });
        for (const Ref<SpriteRenderer>& picture : box->GetAllInChildren<SpriteRenderer>()) {
            EXPECT_EQ(picture->layer, SortingLayer::Tool) << toolClass;
            EXPECT_GE(picture->order, kToolOrders) << toolClass;
        }
        player.PlayUntil([&] { return tool->State() == ToolState::Used; });
        EXPECT_EQ(orders(), before) << toolClass;
    }
}

using Areas = std::function<Refs<Node>(const RoleSpritePath&)>;

const Areas kLiners = &RoleSpritePath::Eyeliner;
const Areas kShadows = &RoleSpritePath::EyeShadow;
const Areas kSwellings = &RoleSpritePath::Swelling;
const Areas kWrinkles = &RoleSpritePath::wrinkle;
const Areas kCream = &RoleSpritePath::Cream;
const Areas kSoot = &RoleSpritePath::dirt;
const Areas kGlow = &RoleSpritePath::bodyFace;
const Areas kLitNose = [](const RoleSpritePath& parts) { return parts.getNose(1); };

// The liner lists hold three styles; whichever the disc gave is the pair that is drawn, and only that one.
TEST(EyeBlack, DrawsTheStyleChosenOnTheDiscAndNoOther) {
    for (const int level : {6, 7}) {
        Launched game({.firstLevel = level, .fps = 30});
        Player player(game);
        const Ref<ToolBase> liner = PlayUpTo(player, "EyeBlack");
        player.PlayUntil([&] { return liner->State() == ToolState::Used; });
        const auto chosen = static_cast<std::size_t>(liner->StyleDisc()->chooseItem->ColorId);
        const Refs<Node>& liners = CustomerParts().Eyeliner;
        for (std::size_t i = 0; i < liners.size(); ++i) {
            EXPECT_EQ(liners[i]->IsActive(), i / 2 == chosen) << "level " << level << ", " << liners[i]->Name();
        }
    }
}

// In easy mode the brush flies to each line by itself and draws it while a finger is down anywhere. The hint goes with
// it, and a finger that drags as it holds leaves the brush on the line, which would otherwise follow the drag away.
TEST(EyeBlack, InEasyModeTheHintGoesWithTheBrushToEachLineAndADragLeavesItThere) {
    constexpr float kFrame = 1.0F / 30;
    Launched game({.firstLevel = 7, .fps = 30});
    Player player(game);
    const Ref<ToolBase> liner = PlayUpTo(player, "EyeBlack");
    ASSERT_TRUE(liner->EasyMode);
    player.PlayUntil([&] { return liner->State() == ToolState::Using; });
    const auto& areas = static_cast<tools::AreaTool&>(*liner).Areas();
    for (const tools::Dirt_Face& line : areas) {
        SCOPED_TRACE(line.Dirt->Name());
        ASSERT_TRUE(liner->Hint());
        EXPECT_LT(Distance(liner->Hint()->Target(), line.Position()), 0.1F);
        // The brush flies there a moment later.
        for (int i = 0; i < 90 && Distance(Vec2(liner->Position()), line.Position()) > 0.15F; ++i) game.Step(kFrame);
        EXPECT_TRUE(line.dashedLine->IsShown());
        const Vec2 brush(liner->Position());
        Finger finger;
        const Vec2 away = Vec2(Global<Screen>().size) * Vec2(0.5F, 0.25F);
        finger.Press(away);
        for (int i = 0; i < 10; ++i) {
            finger.MoveTo(away + Vec2(static_cast<float>(i) * 20, 0));
            game.Step(kFrame);
        }
        EXPECT_LT(Distance(Vec2(liner->Position()), brush), 0.05F);
        EXPECT_GT(line.dirtScript->CompletionProgress, 0);
        for (int i = 0; i < 150 && !line.dirtScript->isSuc; ++i) game.Step(kFrame);
        finger.Lift();
        EXPECT_TRUE(line.dirtScript->isSuc);
    }
}

struct Finish {
    int level;
    /// The make-up that each level's area tools leave, and the flaws that they take away.
    std::vector<Areas> shown;
    std::vector<Areas> gone;
};

void PrintTo(const Finish& finish, std::ostream* out) {
    *out << "level " << finish.level;
}

using AtTheEnd = testing::TestWithParam<Finish>;

// What the tools did must still be there when the customer poses for her photo.
TEST_P(AtTheEnd, WhatTheAreaToolsDidIsStillThereForThePhoto) {
    Launched game({.firstLevel = GetParam().level, .fps = 30});
    Player player(game);
    player.PlayUntil([] { return UIManager::instance->EndRewardPanel->GetNode().IsActive(); });
    for (const Areas& list : GetParam().shown) {
        int done = 0;
        for (const Ref<Node>& area : list(CustomerParts())) {
            if (!area->Get<Eyebrow>()->isSuc) continue;
            ++done;
            EXPECT_TRUE(area->IsActiveInScene()) << area->Name();
        }
        EXPECT_GT(done, 0);
    }
    for (const Areas& list : GetParam().gone) {
        for (const Ref<Node>& area : list(CustomerParts())) {
            EXPECT_TRUE(area->Get<Eyebrow>()->isSuc) << area->Name();
            EXPECT_FALSE(area->IsActiveInScene()) << area->Name();
            // What the area covered, as a blemish under its cream, goes with it.
            if (const Ref<Node>& under = area->Get<Eyebrow>()->HideObj) {
                EXPECT_FALSE(under->IsActiveInScene()) << under->Name();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, AtTheEnd,
                         testing::Values(Finish{2, {kLiners}, {}}, Finish{6, {kLiners, kLitNose}, {kSwellings}},
                                         Finish{7, {kLiners}, {}}, Finish{8, {}, {kWrinkles, kCream}},
                                         Finish{9, {kLiners, kShadows}, {}}, Finish{10, {kShadows, kGlow}, {kSoot}}));

}  // namespace
}  // namespace autoplay
