/*
 * Builds a channel's configuration by laying its JSON file over the full list of known services,
 * none of them selected at first. The file can only pick from that list, so a name that isn't in
 * it changes nothing. A missing file gives the bare list silently, and a malformed one gives it
 * with a logged error.
 */
#include "sdk/config/sdk_config_reader.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "sdk/platform/sdk_utility.h"

namespace sdk {
namespace {

using Json = nlohmann::json;

void Select(SDKConfigData& config, const Json& entry) {
    // Read before the `selected` check, so even an unselected entry without a name makes Merge
    // reject the whole file.
    const auto name = entry.at("sdkName").get<std::string>();
    const auto types = entry.value("typeSelectds", Json());
    if (!entry.at("selected").get<bool>()) return;
    for (SDKUnitState& state : config.allState) {
        if (state.sdkName != name) continue;
        state.SetSelected(true);
        // Written directly, since this fresh configuration has no listeners yet. Without types a
        // network is selected, but none of its advert types gets started.
        if (state.sdkTheme == SDKPackageTheme::Ads && !types.is_null()) state.typeSelectds = types.get<std::string>();
    }
}

/// Nothing when the text is malformed, lacks a member or has one of the wrong type.
std::optional<SDKConfigData> Merge(const std::string& text) {
    try {
        const Json file = Json::parse(text);
        // A negative or fractional number isn't stored as unsigned, so this throws and the file is
        // rejected.
        const auto channel = file.at("channelType").get_ref<const Json::number_unsigned_t&>();
        // Keeps the cast below within the enum: with 11 names, 10 is `ohayoo` and 11 is refused.
        if (channel >= NamesOf(SDKChannelType{}).size()) return std::nullopt;

        SDKConfigData config = SDKConfigReader::GetInitConfigData();
        config.curPackageName = file.at("curPackageName").get<std::string>();
        config.channelType = static_cast<SDKChannelType>(channel);
        for (const Json& entry : file.at("allState").get_ref<const Json::array_t&>()) Select(config, entry);
        return config;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

}  // namespace

SDKConfigData SDKConfigReader::ReadConfigData(SDKChannelType channelType) {
    std::string path = fmt::format("{}/{}", SDKDefine::SDK_CONFIG_FILE_PATH, SDKDefine::SDK_CONFIG_FILE_NAME);
    // For `vivo` the name ends in "_vivo"; the default channel's file has no suffix.
    if (channelType != SDKChannelType::channel) path += "_" + NameOf(channelType);

    const Assets* assets = FindGlobal<Assets>();
    if (assets == nullptr || !assets->GetPack()->Has(AssetKind::Text, path)) return GetInitConfigData();
    if (auto config = Merge(assets->GetPack()->Read(AssetKind::Text, path))) return *config;
    LogError("配置文件读取错误：" + path);
    return GetInitConfigData();
}

SDKConfigData SDKConfigReader::GetInitConfigData() {
    SDKConfigData config;
    for (const std::string type : NamesOf(SDKPackageType{})) {
        // The reserved values and `Unidentify` have no theme.
        const std::size_t split = type.find('_');
        if (split == std::string::npos) continue;
        const auto theme = SDKUtility::GetType<SDKPackageTheme>(type.substr(0, split));
        // "Ads_VeltoAds" gives the theme `Ads` and the name "VeltoAds".
        config.allState.emplace_back(theme.value_or(SDKPackageTheme::Unidentify), type, type.substr(split + 1));
    }
    return config;
}

}  // namespace sdk
