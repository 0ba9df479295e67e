#pragma once

#include <string_view>

namespace sdk {

/// The layer's own log, which is silent. To hear it, forward these to the engine's log.
struct DebugOfZD {
    static void Log(std::string_view /*message*/) {}
    static void LogWarning(std::string_view /*message*/) {}
    static void LogError(std::string_view /*message*/) {}
};

}  // namespace sdk
