#pragma once

#include "sdk/analytics/analytics_service.h"

namespace host {

/// An analytics service that writes to the log. Nothing leaves the machine.
class LocalAnalytics final : public sdk::AnalyticsService {
public:
    void Begin(const std::string& appKey, const std::string& channel) override;
    void Report(std::string_view kind, const Details& details) override;

private:
    void OnCreate() override;
};

}  // namespace host
