#pragma once

#include "core/rig/scope_monitoring.h"

namespace engine {
class LineRenderer;
struct Sprite;
}  // namespace engine

namespace core {

/// A frame of marching dashes around a sprite, which shows the player where to work.
class DrawDashedLine final : public Component {
public:
    static void Describe(Schema<DrawDashedLine>& schema);

    /// Frames the sprite on or below this node, where it is now.
    void DrawLine();
    void SetLine(const ScopeMonitoring::Rectangle& rectangle);
    void OnHide();
    bool IsShown() const;

    /// The path without its last point, and with `addNum / 2` more points on each side of every inner corner.
    static std::vector<Vec3> AddLineRenderPos(const std::vector<Vec3>& posList, int addNum);

    /// One dash and its gap.
    std::shared_ptr<Sprite> _material;
    float Z_Axis = 0;
    /// The margin around the sprite.
    float expand = 0.2F;
    float offset_speed = 0.05F;

private:
    void Check(ContentCheck& check) const override;
    void OnFrame() override;
    void OnDisable() override;
    void MakeLine();

    Ref<LineRenderer> m_line;
};

}  // namespace core
