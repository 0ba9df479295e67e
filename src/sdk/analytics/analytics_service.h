#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/vocabulary.h"

namespace sdk {

/// The host's analytics service.
class AnalyticsService : public Component {
public:
    using Details = std::vector<std::pair<std::string, std::string>>;

    static inline Ref<AnalyticsService> instance;

    virtual void Begin(const std::string& appKey, const std::string& channel) = 0;
    /// `kind` says what happened: "payment", "level-start", "event".
    virtual void Report(std::string_view kind, const Details& details) = 0;

private:
    void OnEnable() final { instance = this; }
};

}  // namespace sdk
