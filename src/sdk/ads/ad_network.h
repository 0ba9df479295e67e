#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/vocabulary.h"

namespace sdk {

inline constexpr std::string_view kBannerPlacement = "Banner_Android";
inline constexpr std::string_view kInterstitialPlacement = "Interstitial_Android";
inline constexpr std::string_view kRewardedPlacement = "Rewarded_Android";

struct AdError {
    std::string name;
    std::string message;
};

enum class ShowOutcome : std::uint8_t { Completed, Skipped, Unknown, Failed };

enum class BannerPosition : std::uint8_t { BottomCenter, TopCenter };

/// The host's advertising network. Every answer comes on the main thread, in a later frame.
class AdNetwork : public Component {
public:
    /// Gets no error when all went well.
    using Done = Callback<const std::optional<AdError>&>;

    static inline Ref<AdNetwork> instance;

    /// The platform's name, if the network supports it.
    virtual std::optional<std::string> SupportedPlatform() const = 0;
    virtual void Initialize(const std::string& gameId, bool testMode, Done done) = 0;
    virtual void Load(std::string_view placement, Done done) = 0;
    /// Shows an interstitial or a video over the whole game.
    virtual void Show(std::string_view placement, Callback<ShowOutcome> done) = 0;

    virtual void SetBannerPosition(BannerPosition position) = 0;
    virtual void ShowBanner(std::string_view placement) = 0;
    virtual void HideBanner() = 0;

private:
    void OnEnable() final { instance = this; }
};

}  // namespace sdk
