#pragma once

#include <filesystem>

#include "sdk/platform/device.h"

namespace host {

/// This machine as the game describes it to services. The identifier is random, made at the first launch and kept in
/// `device-id` in the data folder, so that it tells nothing about the hardware. Without a folder it is new each time.
sdk::Device DescribeDevice(const std::filesystem::path& dataFolder, int versionCode);

}  // namespace host
