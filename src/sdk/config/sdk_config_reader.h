#pragma once

#include <optional>

#include "sdk/config/sdk_config_data.h"

namespace sdk {

struct SDKDefine {
    static constexpr const char* SDK_SCRIPT_SUFFIX = "SDKManager";
    static constexpr const char* SDK_CONFIG_FILE_PATH = "Configs";
    static constexpr const char* SDK_CONFIG_FILE_NAME = "SDKConfig";
};

class SDKConfigReader {
public:
    /// The configuration of this launch, once the `SDKBinding` has read it.
    static std::optional<SDKConfigData>& curConfigData() { return Global<std::optional<SDKConfigData>>(); }

    /// Every service that the game knows, with those selected that the channel's file selects. A missing file selects
    /// nothing, and so does an unsound one, which is logged.
    static SDKConfigData ReadConfigData(SDKChannelType channelType);
    /// Every service that the game knows, none of them selected.
    static SDKConfigData GetInitConfigData();
};

}  // namespace sdk
