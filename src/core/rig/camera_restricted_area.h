#pragma once

#include "engine/scene/signal.h"
#include "engine/vocabulary.h"

namespace core {

/// Publishes, each frame, the part of the world that the camera on its node shows. All is zero before its first frame.
class CameraRestrictedArea final : public Component {
public:
    /// The corners of the view, less a margin at the right and at the bottom.
    static Vec3 cameraLeftDown();
    static Vec3 cameraRightTop();
    /// The corners of where a tool that is let go of may rest: the view less the bar of buttons along its top and a
    /// margin at each side, so that the tool is seen and covers no button.
    static Vec2 restLeftDown();
    static Vec2 restRightTop();
    /// The point, moved into that part of the view if it lies outside; unchanged while there is no view yet.
    static Vec2 KeepAtRest(Vec2 point);
    /// An interface panel that rises over the table, as the palette, covers the screen up to this height in pixels, or
    /// 0 for none. A tool rests above it until it goes.
    static void CoverBottom(float pixels);
    /// Whether the point lies under that panel.
    static bool IsCovered(Vec2 point);
    /// The corners of the area that the camera should stay in.
    static Vec3 mixArea();
    static Vec3 maxArea();
    /// The range of camera positions that keep the view inside that area.
    static Vec3 mixPos();
    static Vec3 maxPos();

    /// Raise it with two corners to set the area.
    static Signal<Vec3, Vec3>& OnSetRestrictedArea();
    static void SetRestrictedArea(Vec3 mix, Vec3 max);
    /// A camera size that suits the screen's shape.
    static float GetDefaultOSize();
    /// Whether the view reaches the area's edge, which is logged, or there is no area.
    static bool IsExcess();

private:
    void Check(ContentCheck& check) const override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace core
