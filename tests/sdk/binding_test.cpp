/*
 * Brings up the SDK binding among scripted services and follows it from the policy dialog through
 * the creation of managers to the calls that reach the ad network and analytics. The configuration
 * decides which managers appear, and the network's stored callbacks are answered by hand to move
 * the binding on. A last test covers Base64 by itself.
 */
#include <gmock/gmock.h>

#include "engine/runtime/system_language.h"
#include "sdk/platform/base64.h"
#include "sdk/platform/sdk_utility.h"
#include "support/sdk_world.h"

namespace sdk {

/// Of a network that comes after the other in the list.
struct LiftoffVideoSDKManager final : IAdsManager {
    AdsType adsType() const override { return AdsType::Video; }
    // Drops the callback, so this manager never reports that it has started.
    void Initial(Started /*back*/) override {}
};

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

struct Binding : support::SdkTest {
    std::size_t AdsManagerCount() { return world.Root().GetAllInChildren<IAdsManager>().size(); }
};

TEST_F(Binding, ARepeatedAcceptanceCreatesNoSecondSetOfManagers) {
    const SDKBinding& binding = AddBinding(true);
    EXPECT_EQ(SDKUtility::Instance().GetNode().Name(), "ZandorSdk.SDKUtility");
    // With the dialog asked for, nothing starts before acceptance, so the event is refused.
    EXPECT_FALSE(binding.Analystic_EventCount("early"));
    SDKUtility::Instance().ShowPolicy({});
    SDKUtility::Instance().AgreePolicy();
    SDKUtility::Instance().AgreePolicy();
    EXPECT_EQ(AdsManagerCount(), 4U);
    EXPECT_EQ(network.starts.size(), 1U);
    EXPECT_THAT(analytics.lines, ElementsAre("key taptap"));
}

TEST_F(Binding, WithoutOneInTheSceneTheFirstUseStartsAllWithNoDialogAndALaterOneRemovesItself) {
    const SDKBinding& first = SDKBinding::Instance();
    const Ref<SDKBinding> second = AddBinding(true);
    RunFrames(1);
    // The surplus binding is gone after one frame, which the Ref shows by turning empty.
    EXPECT_FALSE(second);
    EXPECT_EQ(first.GetNode().Name(), "SDKBinding");
    EXPECT_EQ(AdsManagerCount(), 4U);
    EXPECT_THAT(dialog.requests, IsEmpty());
    EXPECT_FALSE(Global<Preferences>().Has("__ZD_POLICY__"));
}

TEST_F(Binding, TheFirstNetworkKeepsATypeThatTwoOffer) {
    Global<Registry>().Add<LiftoffVideoSDKManager>();
    // Liftoff is written first here, yet VeltoAds wins: the order of the known services decides,
    // not that of the file.
    Select({"Liftoff", "VeltoAds", "Bugly"});
    const SDKBinding& binding = AddBinding(false);
    EXPECT_EQ(binding.GetAdsWithType(AdsType::Video)->Type().name, "VeltoAdsVideoSDKManager");
    EXPECT_EQ(AdsManagerCount(), 4U);
    EXPECT_FALSE(binding.Analystic_PlayerLevel(1)) << "the selected analytics service has no manager";
}

TEST_F(Binding, OnlyTheSelectedTypesStartAndTheyDoSoEvenAfterAFailedStart) {
    const SDKBinding& binding = AddBinding(false);
    EXPECT_THAT(network.loads, IsEmpty());
    // Loading waits until the start is answered, but an error counts as an answer too.
    network.starts.at(0)(AdError{"name", "message"});
    EXPECT_THAT(network.loads, ElementsAre(Key("Interstitial_Android"), Key("Rewarded_Android")));
    EXPECT_FALSE(network.isBannerPlaced);

    binding.ShowBanner();
    EXPECT_FALSE(network.isBannerShown);
    network.AnswerLoads();
    EXPECT_TRUE(network.isBannerShown);
}

TEST_F(Binding, TheDialogsLinkFollowsTheSystemLanguage) {
    AddBinding(true);
    Global<SystemLanguage>().name = "ChineseTraditional";
    SDKUtility::Instance().ShowPolicy({});
    ASSERT_EQ(dialog.requests.size(), 2U);
    EXPECT_FALSE(dialog.requests[0].isChinese);
    EXPECT_EQ(dialog.requests[0].secondLink, "https://terms.example");
    EXPECT_TRUE(dialog.requests[1].isChinese);
    // The channel lists the selected services, each followed by a bar, in the known order and not
    // in the one given to Select.
    EXPECT_EQ(dialog.requests[1].firstLink,
              "https://host.example/policy/PrivacyPolicyWeb/index.html?game=Lumora&channel=Quorra|VeltoAds|");
}

TEST_F(Binding, AnalyticsEndsAPageBeforeTheNextAndReportsANewUserOnce) {
    double now = 1.8e9;
    Global<Calendar>().now = [&now] { return now; };
    const SDKBinding& binding = AddBinding(false);
    const Ref<IAnalysticManager> manager = world.Root().GetInChildren<IAnalysticManager>();
    for (const char* page : {"home", "home", "shop"}) manager->OpenPage(page);
    manager->Payment(1.5, 20, 3);
    EXPECT_TRUE(binding.checkNewUser());
    EXPECT_TRUE(binding.checkNewUser());
    now += 25 * 3600;
    EXPECT_FALSE(binding.checkNewUser());
    // The repeated home leaves no line, and shop stays open because no page follows it. Both
    // checks on the first day return true but report a single event.
    EXPECT_THAT(analytics.lines, ElementsAre("key taptap", "page-begin home", "page-end home", "page-begin shop",
                                             "payment 1.5 3 20", "event um_user_register"));
}

TEST(Base64, PadsTheLastGroup) {
    EXPECT_EQ(Base64(""), "");
    EXPECT_EQ(Base64("foob"), "Zm9vYg==");
    EXPECT_EQ(Base64("fooba"), "Zm9vYmE=");
    // Bytes above 0x7F are negative where char is signed. These three split into the groups 62,
    // 63, 62 and 62, the last two letters of the alphabet.
    EXPECT_EQ(Base64("\xfb\xff\xbe"), "+/++");
}

}  // namespace
}  // namespace sdk
