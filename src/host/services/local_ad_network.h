#pragma once

#include "host/services/ad_card.h"

namespace host {

/// An advertising network that shows the salon's own cards and needs no connection.
class LocalAdNetwork final : public sdk::AdNetwork {
public:
    /// What goes wrong, for trying the game without adverts. Reach it with `Global`.
    struct Failures {
        bool start = false;
        bool load = false;
        bool show = false;
    };

    static void Describe(engine::Schema<LocalAdNetwork>& schema);

    std::optional<std::string> SupportedPlatform() const override { return "Linux"; }
    void Initialize(const std::string& gameId, bool testMode, Done done) override;
    void Load(std::string_view placement, Done done) override;
    void Show(std::string_view placement, engine::Callback<sdk::ShowOutcome> done) override;
    void SetBannerPosition(sdk::BannerPosition position) override { bannerPosition_ = position; }
    void ShowBanner(std::string_view placement) override;
    void HideBanner() override;

    engine::Ref<AdCard> video;
    engine::Ref<AdCard> interstitial;
    engine::Ref<engine::Node> bottomBanner;
    engine::Ref<engine::Node> topBanner;

private:
    void OnCreate() override;

    sdk::BannerPosition bannerPosition_ = sdk::BannerPosition::BottomCenter;
};

}  // namespace host
