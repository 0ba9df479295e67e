/*
 * Plays launched games up to a particular tool and checks what surrounds it: the unlock panel, the
 * choice of a dye style, and the state of the customer after a restart. Where a test covers
 * several cases, each gets a freshly launched game.
 */
#include "core/data/game_data.h"
#include "core/tools/color_disc.h"
#include "core/ui/ui_manager.h"
#include "engine/scene/description.h"
#include "game/first_level.h"
#include "game/play_up_to.h"

namespace autoplay {
namespace {

using namespace core;

TEST(LockedTool, DoesNotAskAgainOnceAVideoOrARewardHasUnlockedIt) {
    constexpr int kWipe = 4001;
    for (const bool byVideo : {true, false}) {
        Launched game({});
        Player player(game);
        player.Wait(1);
        ToolConfig& config = GameData::toolConfig();
        // Leaves the wipe as the one locked tool, set before play reaches it.
        config.lockedTool = {*config.GetInfos(kWipe)};
        player.PlayUntil([] { return static_cast<bool>(TrayHolder()); });
        if (!byVideo) config.GetRanLocked(Global<Random>());

        const Ref<ToolBase> wipe = PlayUpTo(player, "CleansingWipe");
        const Node& panel = UIManager::instance->unlockToolPanel->GetNode();
        // Unlocked beforehand by the reward, the wipe opens no panel; still locked, it does.
        EXPECT_EQ(panel.IsActive(), byVideo);
        player.PlayUntil([&] { return wipe->State() == ToolState::Using; });
        // Making the tool ready a second time is what could ask again, now that it has been
        // unlocked and used.
        wipe->SetState(ToolState::Ready);
        EXPECT_FALSE(panel.IsActive());
    }
}

TEST(DyeComb, CanBeFinishedWhetherTheStyleIsChosenAtOnceOrAfterAMinute) {
    for (const float hesitation : {0.0F, 60.0F}) {
        Launched game({.firstLevel = 11});
        Player player(game);
        const Ref<ToolBase> comb = PlayUpTo(player, "HairDyeCream");
        // A minute without a choice must neither close the disc nor choose for the player.
        player.Wait(hesitation);
        EXPECT_TRUE(comb->StyleDisc()->IsWaiting());
        player.PlayUntil([&] { return comb->State() == ToolState::Used; });
    }
}

TEST(Restart, LeavesTheCustomerExactlyAsDirtyAsTheFirstTime) {
    Launched game({.ads = Ads::offline});
    Player player(game);
    PlayUpTo(player, "CleansingWipe");
    // Held, so that the second visit gets the very textures that were wiped.
    const auto mud = CustomerParts().FloralDirt.at(0)->Get<SpriteRenderer>()->sprite->texture;
    // A copy, since the texture's own pixels change as the wiping goes on.
    const Bitmap shipped = mud->Pixels();
    player.PlayUntil([&] { return mud->Pixels() != shipped; });
    // The end panel is clear for a moment before its reward opens, and for good afterwards.
    player.PlayUntil([] { return UIManager::instance->EndRewardPanel->GetNode().IsActive(); });
    // Both conditions are needed: a closed reward panel alone would also match the moment before
    // it opens.
    player.PlayUntil([] { return !UIManager::instance->EndRewardPanel->GetNode().IsActive() && TapButton("Restart"); });
    player.Press("Restart");

    PlayUpTo(player, "CleansingWipe");
    EXPECT_EQ(GameData::lvId(), 0);
    // The same texture object has come back, so equal pixels below mean that the wiped mud was
    // restored, not that a fresh picture was loaded.
    EXPECT_EQ(CustomerParts().FloralDirt.at(0)->Get<SpriteRenderer>()->sprite->texture, mud);
    EXPECT_EQ(mud->Pixels(), shipped);
    EXPECT_EQ(std::ranges::count_if(CustomerParts().FloralDirt, [](auto stain) { return stain->IsActive(); }),
              std::ssize(CustomerParts().FloralDirt));
}

}  // namespace
}  // namespace autoplay
