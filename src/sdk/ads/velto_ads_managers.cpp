/*
 * Passes the managers' calls on to AdNetwork::instance, which must be set before they run. A
 * banner is shown from the answer to its load. The adverts that cover the screen share a cycle:
 * Initial loads one, OnLoaded notes whether it is ready, Play shows it, and OnShown reports the
 * view and loads the next.
 */
#include "sdk/ads/velto_ads_managers.h"

#include <fmt/core.h>

#include "engine/base/errors.h"
#include "sdk/config/service_settings.h"

namespace sdk {

void VeltoAdsInitSDKManager::Initial(Started back) {
    LogInfo("加载Velto广告");
    if (const auto platform = AdNetwork::instance->SupportedPlatform()) {
        LogInfo(*platform + " supported by Advertisement");
    }
    const auto report = [back](const std::optional<AdError>& error) {
        if (error) {
            LogInfo("加载Velto广告失败：" + error->name);
            LogInfo("加载Velto广告失败：" + error->message);
        } else {
            LogInfo("加载Velto广告成功");
        }
        // Success is reported as true with an empty message, failure as false with the network's
        // message.
        back(!error, error ? error->message : "");
    };
    AdNetwork::instance->Initialize(ServiceSettings::Current().adsGameId, /*testMode=*/false, {this, report});
}

// None of the banner's methods calls its `back`, so callers must not wait for an answer.
void VeltoAdsBannerSDKManager::Initial(Started /*back*/) {
    AdNetwork::instance->SetBannerPosition(_bannerPosition);
}

void VeltoAdsBannerSDKManager::Load(Answer /*back*/) {
    LogInfo("LoadExpressBannerAd");
    const auto show = [](const std::optional<AdError>& error) {
        if (!error) AdNetwork::instance->ShowBanner(kBannerPlacement);
    };
    AdNetwork::instance->Load(kBannerPlacement, {this, show});
}

void VeltoAdsBannerSDKManager::Hide(Answer /*back*/) {
    AdNetwork::instance->HideBanner();
}

void VeltoAdsBannerSDKManager::Close(Answer /*back*/) {
    throw Fault("a banner can be hidden but not closed");
}

void VeltoAdsScreenManager::Load(Answer /*back*/) {
    AdNetwork::instance->Load(placement_, {this, [this](const auto& error) { OnLoaded(error); }});
}

void VeltoAdsScreenManager::OnLoaded(const std::optional<AdError>& error) {
    // A failed load also clears an earlier readiness, so the next Play loads again instead of
    // showing.
    isReady = !error;
    LogInfo(fmt::format("加载Velto{}广告{}", kind_, error ? "失败：" + error->message : "成功"));
}

void VeltoAdsScreenManager::Play(Answer back, const std::string& /*args*/) {
    onFinished = std::move(back);
    if (isReady) {
        AdNetwork::instance->Show(placement_, {this, [this](ShowOutcome outcome) { OnShown(outcome); }});
    } else {
        // The advert loaded here does not appear by itself: OnLoaded only marks it ready, and a
        // later Play shows it.
        Load({});
    }
}

void VeltoAdsScreenManager::OnShown(ShowOutcome outcome) {
    if (outcome == ShowOutcome::Failed) return;
    // Skipped and Unknown both report a closed advert with false; only Completed counts as a full
    // view.
    const bool completed = outcome == ShowOutcome::Completed;
    onAdsEvent(AdsEventType::OnAdsClose, completed);
    onFinished(completed);
    Load({});
}

void VeltoAdsVideoSDKManager::Hide(Answer /*back*/) {
    throw Fault("a rewarded video can't be hidden");
}

void VeltoAdsVideoSDKManager::Close(Answer /*back*/) {
    throw Fault("only the player closes a rewarded video");
}

}  // namespace sdk
