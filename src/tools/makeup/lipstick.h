#pragma once

#include "tools/makeup/lip_tool.h"

namespace tools {

/// Colours the mouth in, then swaps it for the made-up one.
class lipstick final : public LipTool {
public:
    void Check(ContentCheck& check) const override;

private:
    void OnFrame() override;
    void StateOnReady() override;

    bool IsOpen(const Dirt_Face& area) const override { return area.Dirt->IsActive(); }
    void PassOver(const Dirt_Face& area) override;
    bool Step(const Dirt_Face& area) override;
    void Complete(const Dirt_Face& area) override;
    int BarSegments() const override { return 0; }
};

}  // namespace tools
