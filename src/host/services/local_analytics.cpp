/*
 * Writes each analytics event as one line to the log; the start of a session is reported as an
 * event like the rest.
 */
#include "host/services/local_analytics.h"

#include <fmt/core.h>

#include "engine/scene/world.h"

namespace host {

void LocalAnalytics::OnCreate() {
    engine::World::Current().KeepAcrossScenes(GetNode());
}

// The key stays out of the log.
void LocalAnalytics::Begin(const std::string& /*appKey*/, const std::string& channel) {
    Report("begin", {{"channel", channel}});
}

void LocalAnalytics::Report(std::string_view kind, const Details& details) {
    std::string line = fmt::format("analytics: {}", kind);
    // Begin with the channel "test" gives "analytics: begin channel=test".
    for (const auto& [name, value] : details) line += fmt::format(" {}={}", name, value);
    engine::LogInfo(line);
}

}  // namespace host
