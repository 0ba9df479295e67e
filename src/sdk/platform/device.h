#pragma once

#include <string>

namespace sdk {

/// What the platform tells of the machine. The host provides it with `Provide`.
struct Device {
    /// Stays the same from launch to launch.
    std::string uniqueIdentifier;
    std::string name;
    /// The build's number, which rises with every release.
    int versionCode = 0;
};

}  // namespace sdk
