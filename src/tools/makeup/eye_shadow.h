#pragma once

#include "tools/makeup/eye_brush_tool.h"

namespace tools {

/// Eye shadow in one fixed colour, or a highlight for the nose.
class EyeShadow final : public EyeBrushTool {
public:
    void Check(ContentCheck& check) const override;

private:
    void OnFrame() override;
    void StateOnReady() override;
    void DelayOnMoving(bool Limit) override;
    void StateOnUsing() override;
    bool Step(const Dirt_Face& area) override;
    void RepeatHint();

    /// Seconds until the hint comes again.
    float time_ = 0;
};

}  // namespace tools
