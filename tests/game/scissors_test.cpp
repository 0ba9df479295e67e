#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "autoplay/finger.h"
#include "autoplay/player.h"
#include "core/flow/level_manager.h"
#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"

namespace autoplay {
namespace {

using namespace core;

struct Salon {
    explicit Salon(int level) : game({.firstLevel = level, .seed = 1, .fps = 30}) {}

    Launched game;
    Player player{game};
};

Node& Hair(const std::string& path) {
    return *CustomerParts().GetNode().Find("Hair/" + path);
}

bool IsCurrent(int toolId) {
    return LevelManager::instance && LevelManager::instance->roleItem && Customer().usedTool() &&
           Customer().usedTool() && Customer().usedTool()->ToolId == toolId;
}

TEST(Scissors, TheLocksDropInTurnWhileHeldAndTheNeatHairReachesThePhoto) {
    Salon salon(2);
    salon.player.PlayUntil([] { return IsCurrent(1001); });
    const Animator& blades = *Customer().GetNode().Find("Trays/HairTray/Scissors/Hop/Ani")->Get<Animator>();

    // With the finger up the clip stands still and nothing more is cut. The hint asks for the next press where the
    // blades have got to, not on the lock already cut through.
    salon.player.PlayUntil([&] { return !Hair("Hair-1/hair-2/Cut-1").IsActive(); });
    const float cutSoFar = blades.NormalizedTime();
    salon.player.Wait(2);
    EXPECT_FLOAT_EQ(blades.NormalizedTime(), cutSoFar);
    EXPECT_TRUE(Hair("Hair-1/hair-2/Cut-2").IsActive());
    const Ref<ToolBase> scissors = Customer().usedTool();
    ASSERT_TRUE(scissors->Hint() && scissors->Hint()->GetNode().IsActive());
    const Vec2 bite(blades.GetNode().Find("Travel")->Position());
    EXPECT_LT(Distance(scissors->Hint()->Target(), bite), 0.1F);
    EXPECT_GT(Distance(scissors->Hint()->Target(), Vec2(Hair("Hair-1/hair-2/Cut-1").Position())), 1.0F);

    std::vector<std::string> dropped;
    salon.player.PlayUntil([&] {
        for (const char* lock : {"Cut-2", "Cut-3"}) {
            const bool gone = !Hair(std::string("Hair-1/hair-2/") + lock).IsActive();
            if (gone && std::ranges::find(dropped, lock) == dropped.end()) dropped.emplace_back(lock);
        }
        return !IsCurrent(1001);
    });
    EXPECT_EQ(dropped, (std::vector<std::string>{"Cut-2", "Cut-3"}));
    EXPECT_TRUE(Hair("Hair-2").IsActiveInScene());
    EXPECT_FALSE(Hair("Hair-1").IsActiveInScene());

    salon.player.PlayUntil([&] { return salon.player.PromptName() == "end panel"; });
    EXPECT_TRUE(Hair("Hair-2").IsActiveInScene());
}

TEST(Scissors, AManLosesTheWholeCropAtOneCut) {
    Salon salon(5);
    salon.player.PlayUntil([&] { return IsCurrent(1008) && !Hair("Hair-1/hair-2/Crop").IsActive(); });
    EXPECT_EQ(Customer().usedTool()->State(), ToolState::Using) << "the tool ends after the drop";
    salon.player.PlayUntil([&] { return !IsCurrent(1008); });
    EXPECT_TRUE(Hair("Hair-2").IsActiveInScene());
}

TEST(Scissors, TheStreamStaysOnAbbyAndEveryStrayLockIsCut) {
    Salon salon(9);
    // The essence opens her first tray.
    salon.player.PlayUntil([] { return IsCurrent(4009); });
    float farthest = 0;
    int cut = 0;
    std::set<std::string> ringedEarly;
    bool ringedWhileTrimming = false;
    // The scissors cut where a player sees the open blades meet: the screw is brought to the ring, not a point of
    // the blades that nothing marks.
    float screwFromBite = 0;
    salon.player.PlayUntil([&] {
        if (Customer().usedTool()) {
            farthest = std::max(farthest, std::abs(Camera::Main()->GetNode().Position().x + 5.27F));
        }
        const bool trimming = IsCurrent(1006) && Customer().usedTool()->State() == ToolState::Using;
        if (trimming) {
            Node& scissors = Customer().usedTool()->GetNode();
            const bool lifting = scissors.Find("Hop/Ani")->Get<Animator>()->StateName() == "Lift";
            if (!lifting)
                screwFromBite = std::max(screwFromBite, Distance(*scissors.Find("Hop/Ani/Pair/Lower"), scissors));
        }
        for (int n = 1; n <= 3; ++n) {
            const std::string lock = "Hair-1/hair-2/Stray-" + std::to_string(n);
            if (!Hair(lock + "/Mark/Ring").IsActiveInScene()) continue;
            if (trimming) ringedWhileTrimming = true;
            const Ref<ToolBase> tool = Customer().usedTool();
            if (!IsCurrent(1006)) ringedEarly.insert((tool ? tool->GetNode().Name() : "no tool") + ": " + lock);
        }
        if (IsCurrent(1006)) {
            cut = 0;
            for (int n = 1; n <= 3; ++n) cut += Hair("Hair-1/hair-2/Stray-" + std::to_string(n)).IsActive() ? 0 : 1;
        }
        return salon.player.PromptName() == "Dress";
    });
    EXPECT_LT(farthest, 1) << "the camera left the customer while a tool was current";
    EXPECT_THAT(ringedEarly, testing::IsEmpty())
        << "rings on her hair before the trimming scissors lead a player there";
    EXPECT_TRUE(ringedWhileTrimming) << "the trimming scissors show where to cut";
    EXPECT_LT(screwFromBite, 0.1F) << "the trimming scissors bite away from their screw";
    EXPECT_EQ(cut, 3);
    EXPECT_FALSE(Hair("Hair-1").IsActiveInScene());
    EXPECT_TRUE(Hair("Hair-2").IsActiveInScene());
}

// A person lays the open blades across the lock that the hint rings, as often by their tips as by the screw. Either
// starts the cut, and the scissors then settle with their bite on the lock.
TEST(Scissors, TheBladesLaidOnTheLockByTheirTipsStartTheCutAndSettleOnIt) {
    constexpr float kFrame = 1.0F / 30;
    // In the hand the blades point to the left; their tips lie this far from the bite.
    constexpr Vec2 kTipsFromBite{-1.6F, 0};
    Salon salon(2);
    salon.player.PlayUntil([] { return IsCurrent(1001); });
    const Ref<ToolBase> scissors = Customer().usedTool();
    salon.player.PlayUntil([&] { return scissors->State() == ToolState::Moving && scissors->Hint(); });
    salon.player.Wait(1.5F);
    const Vec2 lock = CustomerParts().getHairTriggerPoint(0)->Position();
    const Camera& camera = *Camera::Main();
    Finger finger;
    finger.Press(camera.WorldToScreen(Vec2(scissors->Position())));
    const Vec2 shift = camera.WorldToScreen(lock - kTipsFromBite) - camera.WorldToScreen(Vec2(scissors->Position()));
    constexpr int kSteps = 30;
    for (int step = 1; step <= kSteps && scissors->State() == ToolState::Moving; ++step) {
        finger.MoveTo(finger.Position() + shift / static_cast<float>(kSteps));
        salon.game.Step(kFrame);
    }
    EXPECT_EQ(scissors->State(), ToolState::Using);
    for (int frame = 0; frame < 60; ++frame) salon.game.Step(kFrame);
    finger.Lift();
    EXPECT_LT(Distance(Vec2(scissors->Position()), lock), 0.2F) << "the bite settles on the lock";
}

}  // namespace
}  // namespace autoplay
