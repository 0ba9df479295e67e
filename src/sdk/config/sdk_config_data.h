#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/signal.h"
#include "engine/vocabulary.h"

namespace sdk {

/// The store that a build is made for; `channel` is the default.
enum class SDKChannelType : std::uint8_t {
    channel,
    appstore,
    googleplay,
    leyuan233,
    mmyu,
    vivo,
    taptap,
    oppo,
    xiaomi,
    huawei,
    ohayoo
};

constexpr auto NamesOf(SDKChannelType /*type*/) {
    return std::array{"channel", "appstore", "googleplay", "leyuan233", "mmyu",  "vivo",
                      "taptap",  "oppo",     "xiaomi",     "huawei",    "ohayoo"};
}

/// The kinds of outside service. The value 1 is reserved.
enum class SDKPackageTheme : std::uint8_t { Analystic = 0, Ads = 2, Feedback, Leaderboard, Monment, Unidentify };

constexpr auto NamesOf(SDKPackageTheme /*theme*/) {
    return std::array{"Analystic", "", "Ads", "Feedback", "Leaderboard", "Monment", "Unidentify"};
}

/// Every outside service that a configuration can select, as `<theme>_<name>`. The values 2 to 4 are reserved.
enum class SDKPackageType : std::uint8_t {
    Analystic_Quorra,
    Analystic_Bugly,
    Ads_TouTiaoAds = 5,
    Ads_TouTiaoEnAds,
    Ads_MetaAds,
    Ads_OhayooAds,
    Ads_VeltoAds,
    Ads_Liftoff,
    Ads_GroMore,
    Ads_VivoAds,
    Ads_OppoAds,
    Ads_MMYAds,
    Feedback_AliFeedback,
    Leaderboard_GameCenter,
    Monment_TapTapMonm,
    Unidentify
};

constexpr auto NamesOf(SDKPackageType /*type*/) {
    return std::array{"Analystic_Quorra",
                      "Analystic_Bugly",
                      "",
                      "",
                      "",
                      "Ads_TouTiaoAds",
                      "Ads_TouTiaoEnAds",
                      "Ads_MetaAds",
                      "Ads_OhayooAds",
                      "Ads_VeltoAds",
                      "Ads_Liftoff",
                      "Ads_GroMore",
                      "Ads_VivoAds",
                      "Ads_OppoAds",
                      "Ads_MMYAds",
                      "Feedback_AliFeedback",
                      "Leaderboard_GameCenter",
                      "Monment_TapTapMonm",
                      "Unidentify"};
}

/// `Init` is the network's start-up, `Full` the interstitial and `Video` the rewarded video.
enum class AdsType : std::uint8_t { Init, Banner, Full, Video, Inter, Splash, Draw };

constexpr auto NamesOf(AdsType /*type*/) {
    return std::array{"Init", "Banner", "Full", "Video", "Inter", "Splash", "Draw"};
}

template <class Enum>
std::string NameOf(Enum value) {
    return NamesOf(value).at(static_cast<std::size_t>(value));
}

struct SDKUnitInfo {
    std::string version;
};

/// One outside service, and whether this build uses it.
class SDKUnitState {
public:
    /// Gets `sdkType` and `selected` after every change.
    using Listener = Callback<const std::string&, bool>;

    SDKUnitState() = default;
    SDKUnitState(SDKPackageTheme theme, std::string type, std::string name)
        : sdkTheme(theme), sdkType(std::move(type)), sdkName(std::move(name)) {}

    bool selected() const { return selected_; }
    void SetSelected(bool value);
    bool typeSelected(AdsType type) const { return typeSelectds.find(NameOf(type)) != std::string::npos; }
    void SetTypeSelected(AdsType type, bool value);
    void AddListener(Listener listener) { onSelectedChange.Add(std::move(listener)); }
    void RemoveListener(const Object* owner) { onSelectedChange.Remove(owner); }

    SDKUnitInfo sdkInfo;
    SDKPackageTheme sdkTheme = SDKPackageTheme::Unidentify;
    /// "Ads_VeltoAds".
    std::string sdkType;
    /// "VeltoAds", which its managers' class names start with.
    std::string sdkName;
    /// The names of the selected advert types, run together: "FullVideo".
    std::string typeSelectds;

private:
    bool selected_ = false;
    Signal<const std::string&, bool> onSelectedChange;
};

/// Which outside services one channel's build uses.
struct SDKConfigData {
    const std::vector<SDKUnitState>& GetAllSDKState() const { return allState; }

    std::string curPackageName;
    SDKChannelType channelType = SDKChannelType::channel;
    std::vector<SDKUnitState> allState;
};

}  // namespace sdk
