#pragma once

#include "tools/common/area_tool.h"

namespace tools {

/// A tool that needs no opening and goes from spot to spot, led by the hint hand, until the hand takes it away.
class DabTool : public AreaTool {
protected:
    explicit DabTool(GradientType gradient) : AreaTool({.height = 1, .gradient = gradient}) {}

    void OnFrame() override;
    void StateOnMoving() override;
    void DelayOnMoving(bool Limit) override;
    void StateOnUsed() override;
    void Complete(const Dirt_Face& area) override;
};

}  // namespace tools
