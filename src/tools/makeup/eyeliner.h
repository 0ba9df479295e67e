#pragma once

#include "tools/makeup/brush_tool.h"

namespace tools {

/// Draws the line along each upper lid.
class eyeliner final : public BrushTool {
public:
    static void Describe(Schema<eyeliner>& schema);

    /// The line is drawn in from anywhere inside its dashed frame, which runs the length of the lid: a pen traced
    /// along the lid's ends, or along the frame's top, drew nothing before.
    eyeliner() : BrushTool({.distance = 1, .height = 0.6F}) {}

    void LipstickEnableEnd() override;

    void Check(ContentCheck& check) const override;

private:
    void StateOnReady() override;
    void StateOnUsing() override;
    void Complete(const Dirt_Face& area) override;
    void StateOnUsed() override;

    Ref<Node> cover;
};

}  // namespace tools
