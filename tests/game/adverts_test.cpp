/*
 * Plays the game against the local ad network and checks what videos and interstitials show,
 * answer and unlock. Adverts are asked for through KivoSDK, and the player waits, presses and
 * plays whole levels as a person would. The later tests launch games of their own, to see that
 * what was won survives a relaunch, that locked styles have pictures, and that a level can be
 * finished whatever becomes of its adverts.
 */
#include "core/data/game_data.h"
#include "core/services/kivo_sdk.h"
#include "core/tools/clothing.h"
#include "core/ui/ui_manager.h"
#include "engine/assets/assets.h"
#include "game/first_level.h"
#include "host/services/local_ad_network.h"

namespace autoplay {
namespace {

using namespace core;
using host::LocalAdNetwork;
using testing::ElementsAre;
using testing::IsEmpty;

LocalAdNetwork& Network() {
    // Casting to a reference throws if some other kind of network is installed, so a wrong setup
    // ends the test here.
    return dynamic_cast<LocalAdNetwork&>(*sdk::AdNetwork::instance);
}

struct LocalAdverts : FirstLevel {
    void AskForVideo() {
        KivoSDK::PlayVideoAds({Network(), [this](bool seen) { answers.push_back(seen); }}, "");
    }

    std::vector<bool> answers;
};

TEST_F(LocalAdverts, AVideoCountsOnlyAfterItsFiveSeconds) {
    // Closing at 4.8 seconds answers false, at 5.2 seconds true.
    for (const float seconds : {4.8F, 5.2F}) {
        AskForVideo();
        player.Wait(seconds);
        EXPECT_EQ(Buttons::ListPressable().size(), 1U) << "only its own close button";
        player.Press("Close");
    }
    AskForVideo();
    // Asking again while a video is open adds no answer: after the two early ones just one more
    // comes, and the video closes by itself.
    AskForVideo();
    player.Wait(20);
    EXPECT_FALSE(Network().video->IsOpen());
    EXPECT_THAT(answers, ElementsAre(false, true, true));
}

TEST_F(LocalAdverts, AVideoCountsDownOnItsNumberAndItsBarAlike) {
    AskForVideo();
    Node& card = Network().video->GetNode();
    const Text& number = *card.Find("Footer/Timer/Countdown")->Get<Text>();
    const Image& bar = *card.Find("Footer/Track/Fill")->Get<Image>();
    constexpr float kSeconds = 5;
    // Half a second in, each check falls in the middle of a second, away from the moment the
    // number changes. At 4.5 seconds left the number reads 5 and the bar stands at 0.9, between 4
    // / 5 and 5 / 5.
    player.Wait(0.5F);
    for (int left = 5; left > 0; --left) {
        EXPECT_EQ(number.GetText(), std::to_string(left));
        EXPECT_LE(bar.fillAmount, left / kSeconds) << "at " << left;
        EXPECT_GT(bar.fillAmount, (left - 1) / kSeconds) << "at " << left;
        player.Wait(1);
    }
}

TEST_F(LocalAdverts, AFailedShowLeavesNothingOpenAndAnswersNothing) {
    Global<LocalAdNetwork::Failures>().show = true;
    AskForVideo();
    EXPECT_FALSE(Network().video->IsOpen());
    player.Wait(10);
    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(LocalAdverts, AnInterstitialFollowsALevelAndTheNextKeepsItsDistance) {
    player.PlayUntil([] { return Network().interstitial->IsOpen(); });
    EXPECT_TRUE(UIManager::instance->EndPanel->IsActive());
    player.Wait(3);
    player.Press("Close");
    // With the 3 seconds before it was closed, the first try comes about 178 seconds after the
    // interstitial opened and is too early; the second, at about 181, is due. The refused try must
    // not start the wait anew.
    for (const bool isDue : {false, true}) {
        player.Wait(isDue ? 3 : 175);
        KivoSDK::PlayInterAds({}, "");
        EXPECT_EQ(Network().interstitial->IsOpen(), isDue);
    }
}

TEST(Swatch, WonAtTheEndOfALevelIsStillUnlockedAfterARelaunch) {
    const auto lockedCount = [] { return UIManager::instance->gamePanel->colorDisc->LockedColors.size(); };
    const support::TempFolder data;
    std::size_t left = 0;
    {
        // The first game has to be gone before the second starts on the same folder, so it gets a
        // scope of its own.
        Launched game({}, data.Path());
        Player player(game);
        player.Wait(1);
        const std::size_t atFirst = lockedCount();
        player.PlayLevel();
        left = lockedCount();
        // Without this a level that unlocks nothing would pass the comparison after the relaunch.
        ASSERT_LT(left, atFirst);
    }
    Launched game({}, data.Path());
    Player(game).Wait(1);
    EXPECT_EQ(lockedCount(), left);
}

// The reward panels show a won style by its option's own picture; the bare plate would show nothing of it.
TEST(LockedStyles, EachHasAPictureOfItsOwnThatShowsItOnAWholePlate) {
    Launched game({});
    Player(game).Wait(1);
    const std::string plate = "disc/plate";
    const auto plateSize = Global<Assets>().Load<Sprite>(plate)->Size();
    int locked = 0;
    for (const DiyDiscInfo& option : GameData::toolConfig().allDiyDisc) {
        if (!option.Locked) continue;
        ++locked;
        EXPECT_NE(option.sprite.name, plate) << option.ID;
        const auto picture = option.sprite.Load();
        ASSERT_TRUE(picture) << option.ID;
        EXPECT_GE(picture->Size().x, plateSize.x) << option.ID;
    }
    // Guards against a list without locked styles, for which the loop would check nothing.
    EXPECT_GT(locked, 0);
}

struct LockedLevel : testing::TestWithParam<Ads> {};

TEST_P(LockedLevel, FinishesAndOnlyACompletedViewUnlocksAnything) {
    constexpr int kBlush = 3014;
    const std::string dress = ClothingId("Alba", 0);
    Launched game({.ads = GetParam()});
    Player player(game);
    player.Wait(1);
    // The first level ships without locks.
    ToolConfig& config = GameData::toolConfig();
    config.lockedTool = {*config.GetInfos(kBlush)};
    config.lockedClothing = {{.ID = dress, .Locked = true, .Prefab = {}, .sprite = {}}};
    player.PlayUntil([] { return static_cast<bool>(TrayHolder()); });
    // The customer's clothing can be marked only once she is there, so the level is played up to
    // the tray first.
    Customer().GetNode().GetInChildren<Clothing>()->ClothingLocked = true;

    player.PlayUntil([] { return UIManager::instance->EndPanel->IsActive(); });
    const bool watches = GetParam() == Ads::watch;
    // A null result means that the item is no longer locked. Skipping the video or being offline
    // has to leave both locks in place.
    EXPECT_EQ(config.GetToolIsLocked(kBlush) == nullptr, watches);
    EXPECT_EQ(config.GetClothingIsLocked(dress) == nullptr, watches);
    EXPECT_EQ(CustomerParts().Clothing.at(1)->IsActive(), watches) << "she wears the new dress";
    // The next level has to come in all three cases, also when nothing was unlocked.
    player.PlayUntil([] { return GameData::lvId() == 1; });
}

INSTANTIATE_TEST_SUITE_P(WatchSkipOffline, LockedLevel, testing::Values(Ads::watch, Ads::skip, Ads::offline));

}  // namespace
}  // namespace autoplay
