#pragma once

#include "sdk/ads/ad_network.h"
#include "sdk/binding/managers.h"

namespace sdk {

/// Starts the network.
class VeltoAdsInitSDKManager final : public IAdsManager {
public:
    AdsType adsType() const override { return AdsType::Init; }
    void Initial(Started back) override;
};

/// Loads the banner when asked to play, and shows it once it is there.
class VeltoAdsBannerSDKManager final : public IAdsManager {
public:
    AdsType adsType() const override { return AdsType::Banner; }
    void Initial(Started back) override;
    void Load(Answer back) override;
    void Play(Answer back, const std::string& /*args*/) override { Load(back); }
    void Hide(Answer back) override;
    void Close(Answer back) override;

private:
    BannerPosition _bannerPosition = BannerPosition::BottomCenter;
};

/// An advert that covers the screen, and that is loaded ahead of its use.
class VeltoAdsScreenManager : public IAdsManager {
public:
    void Initial(Started /*back*/) override { Load({}); }
    void Load(Answer back) override;
    /// Shows the advert, or only loads one if none is ready. The latest caller is told whether a view was completed.
    void Play(Answer back, const std::string& args) override;
    bool Avaliable() const override { return isReady; }

protected:
    /// `kind` names the advert in the log.
    VeltoAdsScreenManager(std::string_view placement, std::string_view kind) : placement_(placement), kind_(kind) {}

private:
    void OnLoaded(const std::optional<AdError>& error);
    void OnShown(ShowOutcome outcome);

    std::string_view placement_;
    std::string_view kind_;
    bool isReady = false;
    Answer onFinished;
};

/// The interstitial.
class VeltoAdsFullSDKManager final : public VeltoAdsScreenManager {
public:
    VeltoAdsFullSDKManager() : VeltoAdsScreenManager(kInterstitialPlacement, "插屏") {}

    AdsType adsType() const override { return AdsType::Full; }
};

/// The rewarded video.
class VeltoAdsVideoSDKManager final : public VeltoAdsScreenManager {
public:
    VeltoAdsVideoSDKManager() : VeltoAdsScreenManager(kRewardedPlacement, "视频") {}

    AdsType adsType() const override { return AdsType::Video; }
    void Hide(Answer back) override;
    void Close(Answer back) override;
};

}  // namespace sdk
