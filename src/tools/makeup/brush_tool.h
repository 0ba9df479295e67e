#pragma once

#include "tools/common/area_tool.h"

namespace tools {

/// A pen or brush that comes with a box. The left hand holds the box while it opens and the right takes the pen;
/// then the box stays behind and the pen follows the finger.
///
/// As it stands, it works hidden areas and shows each when it is done.
class BrushTool : public AreaTool {
public:
    static void Describe(Schema<BrushTool>& schema);

    /// The end of the opening.
    virtual void LipstickEnableEnd();

protected:
    using AreaTool::AreaTool;

    void OnFrame() override;
    void StateOnMoving() override;
    void DelayOnMoving(bool Limit) override;
    void StateOnUsed() override;

    bool IsOpen(const Dirt_Face& area) const override { return !area.Dirt->IsActive(); }
    void Complete(const Dirt_Face& area) override;

    /// Puts the tool together for a new use.
    void Assemble();
    /// The right hand takes the pen, and the opening begins.
    void TakePen();
    void LeaveBox();
    void TakeUpBox();
    /// The common part of Used: the box comes back, the tool goes home and the pen is put away.
    void PackUp();

    Ref<Node> pen;
    Ref<Node> box;

private:
    bool boxIsDown_ = false;
};

}  // namespace tools
