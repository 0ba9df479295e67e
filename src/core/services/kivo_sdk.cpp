#include "core/services/kivo_sdk.h"

#include <fmt/core.h>

#include <ctime>
#include <optional>

#include "core/data/game_data.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "sdk/binding/debug_of_zd.h"
#include "sdk/binding/sdk_binding.h"

namespace core {
namespace {

using sdk::SDKBinding;

/// The earliest moment for the next interstitial, in UTC whatever the device's region.
constexpr const char* kNextInterstitialKey = "LastDateTime";
constexpr const char* kDateTimeFormat = "%Y-%m-%dT%H:%M:%SZ";

std::string WriteDateTime(std::time_t moment) {
    std::tm parts{};
    gmtime_r(&moment, &parts);
    std::array<char, 64> text{};
    return {text.data(), std::strftime(text.data(), text.size(), kDateTimeFormat, &parts)};
}

std::optional<std::time_t> ReadDateTime(const std::string& text) {
    std::tm parts{};
    if (strptime(text.c_str(), kDateTimeFormat, &parts) == nullptr) return std::nullopt;
    const std::time_t moment = timegm(&parts);
    // Writing it back catches trailing text and days that don't exist.
    return WriteDateTime(moment) == text ? std::optional(moment) : std::nullopt;
}

void PostponeInterstitial() {
    const auto now = static_cast<std::time_t>(Global<Calendar>().now());
    Global<Preferences>().SetString(kNextInterstitialKey, WriteDateTime(now + GameData::AdsTime));
}

}  // namespace

void KivoSDK::PlayVideoAds(Answer callback, const std::string& args) {
    if (const auto video = SDKBinding::Instance().GetAdsWithType(sdk::AdsType::Video)) {
        video->Play(std::move(callback), args);
    }
    PostponeInterstitial();
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): an interstitial has no answer, but the calls are alike
void KivoSDK::PlayInterAds(Answer /*callback*/, const std::string& /*args*/) {
    const auto earliest = ReadDateTime(Global<Preferences>().GetString(kNextInterstitialKey));
    if (earliest && Global<Calendar>().now() <= static_cast<double>(*earliest)) return;
    try {
        if (const auto full = SDKBinding::Instance().GetAdsWithType(sdk::AdsType::Full)) full->Play({}, "");
    } catch (const std::exception& failure) {
        // The end panel that asks for the advert must open all the same.
        sdk::DebugOfZD::LogError(failure.what());
    }
    PostponeInterstitial();
}

void KivoSDK::PlayBannerAds(Answer callback, const std::string& args) {
    if (const auto banner = SDKBinding::Instance().GetAdsWithType(sdk::AdsType::Banner)) {
        banner->Play(std::move(callback), args);
    }
}

void KivoSDK::MissionStarted() {
    LogInfo(fmt::format("StartLevel _ Level{}", GameData::lvId()));
}

void KivoSDK::MissionFinish(bool isSucc) {
    LogInfo(fmt::format("{} _ Level{}", isSucc ? "LevelComplete" : "LevelFailed", GameData::lvId()));
}

void KivoSDK::OnCreate() {
    World::Current().KeepAcrossScenes(GetNode());
}

}  // namespace core
