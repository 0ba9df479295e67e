#pragma once

#include "tools/makeup/brush_tool.h"

namespace tools {

/// Shades both sides of the nose. They stand in the customer's list of eye shadows, and are never framed.
class NasalShadow final : public BrushTool {
public:
    NasalShadow() : BrushTool({.distance = 0.5F, .height = 0.3F}) {}

    void Check(ContentCheck& check) const override;

private:
    void StateOnReady() override;
    void DelayOnMoving(bool Limit) override;
};

}  // namespace tools
