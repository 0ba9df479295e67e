#pragma once

#include "tools/makeup/brush_tool.h"

namespace tools {

/// Draws the line along each upper lid.
class eyeliner final : public BrushTool {
public:
    static void Describe(Schema<eyeliner>& schema);

    /// The line is drawn in from anywhere inside its dashed frame, which holds the whole eye: its area stands on the
    /// upper lid, near the frame's top. A pen traced along the lid's ends, or below the eye, drew nothing before.
    eyeliner() : BrushTool({.distance = 1.2F, .height = 0.9F}) {}

    void LipstickEnableEnd() override;

    void Check(ContentCheck& check) const override;

private:
    void OnFrame() override;
    void StateOnReady() override;
    void DelayOnMoving(bool Limit) override;
    /// Where the hint presses while the cap waits for a finger: on the pen, where the hand holds it.
    Vec2 OnThePen() const;
    void StateOnUsing() override;
    void Complete(const Dirt_Face& area) override;
    void StateOnUsed() override;

    Ref<Node> cover;
};

}  // namespace tools
