#pragma once

#include "tools/common/area_tool.h"

namespace tools {

/// What the three eyebrow tools share: they work each old brow away and show the new brow in its place.
class BrowTool : public AreaTool {
public:
    void Check(ContentCheck& check) const override;

protected:
    /// A brow is worked from anywhere inside its dashed frame, which stands 0.1 beyond a brow at most 1 tall: a
    /// narrower band left a blade drawn along the frame's top or bottom edge shaving nothing.
    static constexpr float kReachHeight = 0.6F;

    explicit BrowTool(GradientType gradient)
        : AreaTool({.height = kReachHeight, .gradient = gradient, .addEffect = true}) {}

    void OnFrame() override;
    void StateOnReady() override;
    void StateOnMoving() override;
    void DelayOnMoving(bool Limit) override;
    void StateOnUsing() override;
    void StateOnUsed() override;

    void PassOver(const Dirt_Face& area) override;
    bool Step(const Dirt_Face& area) override;
    void Complete(const Dirt_Face& area) override;
    /// The pick-up is over, and the tool is not in easy mode.
    virtual void ShowWhereToStart() { PointAtFirstArea(); }
    void EndWork();

    /// The new brows, in the order of the old ones, which are the areas.
    Refs<Node> ShowEyebrow;

private:
    Refs<Node> OldBrowsOn(const RoleSpritePath& parts) const;
};

}  // namespace tools
