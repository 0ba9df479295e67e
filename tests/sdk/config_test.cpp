/*
 * Checks the way from a configuration text to the services it selects, then the change notices of
 * one entry and the creation of managers by class name. Configure stores a text as an asset, and
 * Selected reads it afresh and flattens the result to strings. Errors logged on the way are
 * collected in `errors`.
 */
#include <gmock/gmock.h>

#include "sdk/config/sdk_factory.h"
#include "support/sdk_world.h"

namespace sdk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Config : support::SdkTest {
    static std::vector<std::string> Selected(SDKChannelType channel = SDKChannelType::channel) {
        std::vector<std::string> selected;
        for (const SDKUnitState& entry : SDKConfigReader::ReadConfigData(channel).allState) {
            if (entry.selected()) selected.push_back(entry.sdkType + ":" + entry.typeSelectds);
        }
        return selected;
    }

    std::vector<std::string> errors;
    // Declared after `errors`, so it is destroyed first and can't write to a dead list.
    LogListener errorListener{[this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    }};
};

TEST_F(Config, TheFileOnlySelectsAmongTheKnownServices) {
    // The second VeltoAds entry doesn't undo the first, the unknown name is passed over, and the
    // types given for Quorra, an analytics service, are dropped. The result follows the order of
    // the known services.
    Configure(ConfigWith(R"({"sdkName": "VeltoAds", "selected": true, "typeSelectds": "BannerVideo"},
                            {"sdkName": "VeltoAds", "selected": false, "typeSelectds": "Draw"},
                            {"sdkName": "Unknown", "selected": true},
                            {"sdkName": "Quorra", "selected": true, "typeSelectds": "Full", "sdkTheme": 2})"),
              "Configs/SDKConfig_taptap");
    EXPECT_THAT(Selected(SDKChannelType::taptap), ElementsAre("Analystic_Quorra:", "Ads_VeltoAds:BannerVideo"));
    EXPECT_THAT(Selected(), IsEmpty()) << "the default channel has no file";
    // A missing file, unlike an unsound one, isn't logged.
    EXPECT_THAT(errors, IsEmpty());
    EXPECT_EQ(SDKConfigReader::GetInitConfigData().allState.size(), 15U);
}

TEST_F(Config, AnUnsoundFileIsLoggedAndSelectsNothing) {
    const std::string good = R"({"sdkName": "Quorra", "selected": true},)";
    // Texts that can't be parsed, wrong shapes and types, and channel numbers on both sides of a
    // byte's range. The last four put a sound entry ahead of the bad one, so a reader that kept
    // what it had read so far would be caught.
    for (const std::string& text : std::vector<std::string>{
             "", "null", "[]", "{\"allState\": [", "\xff\xfe", std::string(100000, '['),
             R"({"curPackageName": "p", "channelType": 0})",
             R"({"curPackageName": "p", "channelType": 0, "allState": {}})",
             R"({"curPackageName": 1, "channelType": 0, "allState": []})",
             R"({"curPackageName": "p", "channelType": 256, "allState": []})",
             R"({"curPackageName": "p", "channelType": -1, "allState": []})", ConfigWith(good + "null"),
             ConfigWith(good + R"({"selected": true})"),
             ConfigWith(good + R"({"sdkName": "VeltoAds", "selected": "yes"})"),
             ConfigWith(good + R"({"sdkName": "VeltoAds", "selected": true, "typeSelectds": 3})")}) {
        SCOPED_TRACE(text.substr(0, 200));
        Configure(text);
        EXPECT_THAT(Selected(), IsEmpty());
        // Taken out and emptied, so each text must log exactly one line.
        EXPECT_THAT(std::exchange(errors, {}), ElementsAre("配置文件读取错误：Configs/SDKConfig"));
    }
}

TEST_F(Config, AnEntryReportsOnlyRealChanges) {
    SDKUnitState entry(SDKPackageTheme::Ads, "Ads_VeltoAds", "VeltoAds");
    entry.typeSelectds = "FullVideoFull";
    int changes = 0;
    entry.AddListener({network, [&](const std::string&, bool) { ++changes; }});
    entry.SetSelected(false);
    entry.SetTypeSelected(AdsType::Video, true);
    EXPECT_EQ(changes, 0);
    entry.SetSelected(true);
    // Takes out both occurrences of Full and leaves Video, to which Banner is then appended.
    entry.SetTypeSelected(AdsType::Full, false);
    entry.SetTypeSelected(AdsType::Banner, true);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(entry.typeSelectds, "VideoBanner");
}

TEST_F(Config, TheFactoryGivesNothingForAMissingOrWrongClass) {
    // An unknown class leaves no node behind and logs nothing, while a known one with the wrong
    // interface is an error.
    EXPECT_FALSE(SDKFactory::CreateVeltoInstance<IAdsManager>("NoSDKManager", false));
    EXPECT_FALSE(world.Scene().Find("NoSDKManager"));
    EXPECT_THAT(errors, IsEmpty());
    EXPECT_FALSE(SDKFactory::CreateVeltoInstance<IAdsManager>("QuorraSDKManager", false));
    EXPECT_THAT(errors, ElementsAre(testing::HasSubstr("QuorraSDKManager")));
    EXPECT_FALSE(SDKFactory::CreateInstance<IAdsManager>("QuorraSDKManager"));
    EXPECT_TRUE(SDKFactory::CreateInstance<IAnalysticManager>("QuorraSDKManager"));
}

}  // namespace
}  // namespace sdk
