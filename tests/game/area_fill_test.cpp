#include <gtest/gtest.h>

#include "autoplay/player.h"
#include "core/flow/level_manager.h"
#include "core/tools/eyebrow.h"
#include "core/ui/ui_manager.h"
#include "engine/scene/description.h"
#include "game/play_up_to.h"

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

struct Finish {
    int level;
    /// The make-up that each level's area tools leave, and the flaws that they take away.
    std::vector<Refs<Node> RoleSpritePath::*> shown;
    std::vector<Refs<Node> RoleSpritePath::*> gone;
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
    for (const auto list : GetParam().shown) {
        int done = 0;
        for (const Ref<Node>& area : CustomerParts().*list) {
            if (!area->Get<Eyebrow>()->isSuc) continue;
            ++done;
            EXPECT_TRUE(area->IsActiveInScene()) << area->Name();
        }
        EXPECT_GT(done, 0);
    }
    for (const auto list : GetParam().gone) {
        for (const Ref<Node>& area : CustomerParts().*list) {
            EXPECT_TRUE(area->Get<Eyebrow>()->isSuc) << area->Name();
            EXPECT_FALSE(area->IsActiveInScene()) << area->Name();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, AtTheEnd,
                         testing::Values(Finish{2, {&RoleSpritePath::Eyeliner}, {}},
                                         Finish{9, {&RoleSpritePath::Eyeliner, &RoleSpritePath::EyeShadow}, {}}));

}  // namespace
}  // namespace autoplay
