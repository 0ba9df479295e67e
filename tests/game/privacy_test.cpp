/*
 * Launches the game and answers its privacy dialog through the autoplayer, then looks at the
 * outward signs of the choice: the quit request, the stored consent key and the service managers
 * under the world's root. Tests that launch more than once share one temporary data folder, so the
 * answer given in one launch is what the next starts from. The link test reads the addresses that
 * the launched game recorded as opened, and the last test measures the texts in each language.
 */
#include <gmock/gmock.h>

#include "autoplay/player.h"
#include "core/flow/level_manager.h"
#include "core/story/plot_script.h"
#include "engine/storage/preferences.h"
#include "engine/ui/placement.h"
#include "host/services/browser.h"
#include "host/services/local_privacy_dialog.h"
#include "sdk/binding/sdk_binding.h"

namespace autoplay {
namespace {

using testing::ElementsAre;

constexpr const char* kConsent = "__ZD_POLICY__";

host::LocalPrivacyDialog& Dialog() {
    return dynamic_cast<host::LocalPrivacyDialog&>(*sdk::PrivacyPlugin::instance);
}

// One manager is enough for true, so a false result proves that both are absent.
bool HasAnyManager() {
    const Node& root = World::Current().Root();
    return root.GetInChildren<sdk::IAdsManager>() || root.GetInChildren<sdk::IAnalysticManager>();
}

TEST(Privacy, IsAskedAtEveryLaunchUntilItIsAccepted) {
    const support::TempFolder data;
    // The refusal comes first: the second pass finds an Accept button to press only if refusing
    // stored nothing.
    for (const bool accepts : {false, true}) {
        Launched game({}, data.Path());
        Player player(game);
        player.Wait(5);
        EXPECT_FALSE(HasAnyManager());
        player.Press(accepts ? "Accept" : "Refuse");
        EXPECT_EQ(World::Current().IsQuitRequested(), !accepts);
        EXPECT_EQ(HasAnyManager(), accepts);
        EXPECT_EQ(Global<Preferences>().Has(kConsent), accepts);
    }
    // Nothing is pressed or waited for here, so the stored consent alone has to bring the managers
    // up.
    const Launched game({}, data.Path());
    EXPECT_FALSE(Dialog().IsOpen());
    EXPECT_TRUE(HasAnyManager());
}

TEST(Privacy, TheStoryBeneathTheDialogTakesNoTap) {
    Launched game({});
    Player player(game);
    player.Wait(8);
    const Ref<core::PlotScript> story = core::LevelManager::instance->plotScript.at(0);
    ASSERT_TRUE(story->IsWaitingForTap());
    player.Press("FirstLink");
    player.Press("Accept");
    EXPECT_TRUE(story->IsWaitingForTap());
}

TEST(Privacy, TheSettingsOpenItAgainAndARefusalThereWithdrawsTheConsent) {
    const support::TempFolder data;
    {
        // The inner scope ends this game before the second launch reads the same folder.
        Launched game({}, data.Path());
        Player player(game);
        player.Wait(3);
        for (const char* button : {"Accept", "OpenSettings", "Privacy", "Refuse"}) {
            // Checked before each press, so accepting, opening the settings and opening the dialog
            // are each shown not to quit; only the refusal may.
            EXPECT_FALSE(World::Current().IsQuitRequested());
            player.Press(button);
            player.Wait(0.6F);
        }
        EXPECT_TRUE(World::Current().IsQuitRequested());
        EXPECT_FALSE(Global<Preferences>().Has(kConsent));
    }
    Launched game({}, data.Path());
    Player player(game);
    player.Wait(5);
    EXPECT_TRUE(Dialog().IsOpen());
    EXPECT_FALSE(HasAnyManager());
    player.Press("Accept");
    EXPECT_TRUE(HasAnyManager());
}

TEST(Privacy, OnlyWebAddressesAreOpened) {
    Launched game({});
    Player player(game);
    Dialog()._PolicyDialog({"", "", "", false, "file:///etc/passwd", "https://a.example/"});
    player.Wait(0.6F);
    player.Press("FirstLink");
    player.Press("SecondLink");
    for (const char* link : {"", "--help", "httpx://a", " http://a", "mailto:a?http://"})
        Global<host::Browser>().Open(link);
    EXPECT_THAT(game.openedLinks, ElementsAre("https://a.example/"));
    EXPECT_TRUE(Dialog().IsOpen());
}

TEST(ServiceCards, EveryTextFitsItsBoxInBothLanguages) {
    for (const std::string language : {"en", "zh"}) {
        Launched game({.language = language});
        Player(game).Wait(0.6F);
        // Proves that the language took effect; otherwise the same texts might be measured twice.
        EXPECT_EQ(Dialog().message->GetText().starts_with("We have"), language == "en");
        for (Node* service :
             {&Dialog().GetNode(), sdk::SDKBinding::Instance().GetNode().Parent()->Find("Adverts").Get()}) {
            // Switches hidden nodes on too, so that texts not shown at launch are also measured.
            service->ForEach([](Node& node) { node.SetActive(true); });
            for (const Ref<Text>& text : service->GetAllInChildren<Text>()) {
                EXPECT_TRUE(text->Layout(Placement::Of(text->GetNode()).value().rect.Size()).fits) << text->GetText();
            }
        }
    }
}

}  // namespace
}  // namespace autoplay
