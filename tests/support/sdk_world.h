#pragma once

#include "engine/storage/preferences.h"
#include "sdk/ads/ad_network.h"
#include "sdk/analytics/analytics_service.h"
#include "sdk/binding/sdk_binding.h"
#include "sdk/config/service_settings.h"
#include "sdk/platform/privacy_plugin.h"
#include "sdk/register.h"
#include "support/test_world.h"

namespace support {

/// A network that answers when the test says so.
struct ScriptedNetwork final : sdk::AdNetwork {
    std::optional<std::string> SupportedPlatform() const override { return std::nullopt; }
    void Initialize(const std::string& /*gameId*/, bool /*testMode*/, Done done) override { starts.push_back(done); }
    // A second load of a placement replaces the callback of an unanswered first one.
    void Load(std::string_view placement, Done done) override { loads[std::string(placement)] = done; }
    void Show(std::string_view /*placement*/, engine::Callback<sdk::ShowOutcome> done) override {
        shows.push_back(done);
    }
    void SetBannerPosition(sdk::BannerPosition /*position*/) override { isBannerPlaced = true; }
    void ShowBanner(std::string_view /*placement*/) override { isBannerShown = true; }
    void HideBanner() override { isBannerShown = false; }

    void AnswerLoads(const std::optional<sdk::AdError>& error = {}) {
        // `loads` is emptied first, so a callback may load again without changing the map being
        // walked. That load waits for the next AnswerLoads.
        for (const auto& [placement, done] : std::exchange(loads, {})) done(error);
    }

    std::vector<Done> starts;
    std::map<std::string, Done> loads;
    std::vector<engine::Callback<sdk::ShowOutcome>> shows;
    bool isBannerPlaced = false;
    bool isBannerShown = false;
};

struct RecordedAnalytics final : sdk::AnalyticsService {
    void Begin(const std::string& appKey, const std::string& channel) override {
        lines.push_back(appKey + " " + channel);
    }
    void Report(std::string_view kind, const Details& details) override {
        // Only the values are kept, not their names: a payment becomes "payment 1.5 3 20".
        std::string& line = lines.emplace_back(kind);
        for (const auto& [name, value] : details) line += " " + value;
    }

    std::vector<std::string> lines;
};

struct RecordedDialog final : sdk::PrivacyPlugin {
    void _PolicyDialog(const sdk::PolicyRequest& request) override { requests.push_back(request); }

    std::vector<sdk::PolicyRequest> requests;
};

/// A world with the SDK's components and stand-ins for the host's three services.
class SdkTest : public WorldTest {
protected:
    SdkTest() {
        engine::Provide(
            std::make_shared<sdk::ServiceSettings>(sdk::ServiceSettings{.adsGameId = "7",
                                                                        .analyticsAppKey = "key",
                                                                        .policyHost = "host.example",
                                                                        .englishTermsUrl = "https://terms.example"}));
        sdk::RegisterComponents(engine::Global<engine::Registry>());
        Select({"VeltoAds", "Quorra"});
    }

    static void Configure(const std::string& text, const std::string& name = "Configs/SDKConfig") {
        // The new asset set takes the place of the whole old one, so storing a text under another
        // name also removes the default configuration.
        engine::Provide(
            std::make_shared<engine::Assets>(engine::Pack::FromEntries({{{engine::AssetKind::Text, name}, text}})));
    }

    static std::string ConfigWith(const std::string& entries) {
        // The entries go in unchecked, which lets a test build a broken file.
        return R"({"curPackageName": "p", "channelType": 6, "allState": [)" + entries + "]}";
    }

    static void Select(const std::vector<std::string>& names) {
        std::string entries;
        for (const std::string& name : names) {
            if (!entries.empty()) entries += ",";
            // The types leave out Banner, so a banner shows up only when a test asks for it.
            entries += R"({"sdkName": ")" + name + R"(", "selected": true, "typeSelectds": "FullVideo"})";
        }
        Configure(ConfigWith(entries));
    }

    sdk::SDKBinding& AddBinding(bool showPolicy) {
        engine::Node& node = AddNode("Binding");
        // Activation starts the component, so it is added to an inactive node; otherwise it would
        // start before ShowPolicy is set.
        node.SetActive(false);
        auto& binding = node.Add<sdk::SDKBinding>();
        binding.ShowPolicy = showPolicy;
        node.SetActive(true);
        return binding;
    }

    // These are added before the constructor's body runs, to the `world` that the base has already
    // built.
    ScriptedNetwork& network = AddNode("Network").Add<ScriptedNetwork>();
    RecordedAnalytics& analytics = AddNode("Analytics").Add<RecordedAnalytics>();
    RecordedDialog& dialog = AddNode("Dialog").Add<RecordedDialog>();
};

}  // namespace support
