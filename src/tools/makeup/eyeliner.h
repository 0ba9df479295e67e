#pragma once

#include "tools/makeup/brush_tool.h"

namespace tools {

/// Draws the line along each upper lid.
class eyeliner final : public BrushTool {
public:
    static void Describe(Schema<eyeliner>& schema);

    eyeliner() : BrushTool({.distance = 0.5F, .height = 0.3F}) {}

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
