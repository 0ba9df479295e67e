#pragma once

#include "tools/makeup/brush_tool.h"

namespace tools {

/// A brush for the eyes. In easy mode it opens on the spot and then flies from one area to the next by itself.
class EyeBrushTool : public BrushTool {
public:
    void LipstickEnableEnd() override;

protected:
    explicit EyeBrushTool(float height = 1) : BrushTool({.height = height, .gradient = GradientType::FadeIn}) {}

    void OnFrame() override;
    void DelayOnMoving(bool Limit) override;

    bool IsOpen(const Dirt_Face& area) const override { return !area.dirtScript->isSuc; }
    void Complete(const Dirt_Face& area) override;
    /// The last area is done.
    virtual void EndWork() { Start(DelayEndWork()); }
};

}  // namespace tools
