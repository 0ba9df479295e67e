/*
 * Takes a rectangle from a sprite's size and tests points by the side of each edge that they fall
 * on.
 */
#include "core/rig/scope_monitoring.h"

#include "engine/graphics/sprite_renderer.h"

namespace core::ScopeMonitoring {
namespace {

float GetCross(Vec2 p1, Vec2 p2, Vec2 p) {
    return (p2.x - p1.x) * (p.y - p1.y) - (p2.y - p1.y) * (p.x - p1.x);
}

}  // namespace

Rectangle::Rectangle(Vec2 lt, Vec2 rt, Vec2 lb, Vec2 rb)
    : left_top_point(lt), right_top_point(rt), left_bottom_point(lb), right_bottom_point(rb) {}

Rectangle::Rectangle(const Node& tar, bool& succ) {
    const Ref<SpriteRenderer> renderer = tar.GetInChildren<SpriteRenderer>();
    succ = renderer && renderer->GetSprite();
    if (!succ) return;
    const Rect area = Rect::Around(tar.Position(), renderer->GetSprite()->Size());
    *this = {{area.min.x, area.max.y}, area.max, area.min, {area.max.x, area.min.y}};
}

// Opposite edges are walked the same way, so a point between them gets crosses of opposite sign.
// In a unit square from the origin, (0.5, 0.5) gives -0.5 * 0.5 for bottom and top; (0.5, 2) gives
// -2 * -1, which is positive and so outside.
bool Rectangle::IsPointInRectangle(Vec2 target) const {
    const auto side = [target](Vec2 from, Vec2 to) { return GetCross(from, to, target); };
    return side(right_bottom_point, left_bottom_point) * side(right_top_point, left_top_point) <= 0 &&
           side(right_bottom_point, right_top_point) * side(left_bottom_point, left_top_point) <= 0;
}

}  // namespace core::ScopeMonitoring
