#pragma once

#include "tools/makeup/brow_tool.h"

namespace tools {

/// Scrapes the old brows into the customer's tidy ones.
class EyebrowScraper final : public BrowTool {
public:
    EyebrowScraper() : BrowTool(GradientType::None) {}

private:
    void StateOnReady() override {
        BrowTool::StateOnReady();
        RestartToolAni();
    }
};

}  // namespace tools
