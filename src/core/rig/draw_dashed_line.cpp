/*
 * Frames a rectangle with one looping line and makes its dashes march. The corners are pushed
 * outwards, points are packed around them, and the result goes to a line on a child node that is
 * made at first need. That line is then kept: hiding switches its node off, and the next rectangle
 * switches it on again.
 */
#include "core/rig/draw_dashed_line.h"

#include "engine/graphics/line_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/schema.h"

namespace core {
namespace {

constexpr float kLineWidth = 0.3F;
constexpr float kCornerRadius = 0.55F;
constexpr int kCornerPoints = 10;
/// The share of a side between two corner points.
constexpr float kCornerPitch = 0.01F;
constexpr float kDashesPerSpeed = 10;
constexpr float kLargestOffset = 9999;

}  // namespace

void DrawDashedLine::Describe(Schema<DrawDashedLine>& schema) {
    schema.Required("_material", &DrawDashedLine::_material);
    schema.Optional("Z_Axis", &DrawDashedLine::Z_Axis);
    schema.Optional("expand", &DrawDashedLine::expand);
    schema.Optional("offset_speed", &DrawDashedLine::offset_speed);
}

void DrawDashedLine::Check(ContentCheck& check) const {
    check.Require(static_cast<bool>(GetNode().GetInChildren<SpriteRenderer>()), "a frame needs a sprite to go around");
}

void DrawDashedLine::DrawLine() {
    bool hasSprite = false;
    SetLine({GetNode(), hasSprite});
    if (!hasSprite) LogError("绘制失败");
}

void DrawDashedLine::SetLine(const ScopeMonitoring::Rectangle& rectangle) {
    const auto corner = [this](Vec2 point, Vec2 outwards) { return Vec3(point + outwards * expand, Z_Axis); };
    const Vec3 start = corner(rectangle.left_top_point, {-1, 1});
    // `_material` is handed over only when the line is made, so setting another one later doesn't
    // reach it.
    if (!m_line) MakeLine();
    m_line->points = AddLineRenderPos(
        {start, corner(rectangle.right_top_point, {1, 1}), corner(rectangle.right_bottom_point, {1, -1}),
         corner(rectangle.left_bottom_point, {-1, -1}), start},
        kCornerPoints);
    m_line->GetNode().SetActive(true);
}

void DrawDashedLine::MakeLine() {
    m_line = GetNode().AddChild("Line").Add<LineRenderer>();
    m_line->loop = true;
    m_line->width = kLineWidth;
    m_line->cornerRadius = kCornerRadius;
    m_line->sprite = _material;
    m_line->layer = SortingLayer::UI;
}

void DrawDashedLine::OnHide() {
    if (m_line) m_line->GetNode().SetActive(false);
}

bool DrawDashedLine::IsShown() const {
    return m_line && m_line->IsRunning();
}

// For the frame's five points and an `addNum` of 10, each of the three inner corners yields 11
// points: itself and five to either side, 1% to 5% of the way to the neighbour. With the start
// that makes 34. The closing point is left out because the line loops.
std::vector<Vec3> DrawDashedLine::AddLineRenderPos(const std::vector<Vec3>& posList, int addNum) {
    std::vector<Vec3> points{posList.at(0)};
    const int perSide = std::max(addNum / 2, 0);
    for (std::size_t i = 1; i + 1 < posList.size(); ++i) {
        for (int step = -perSide; step <= perSide; ++step) {
            const Vec3& neighbour = posList[step < 0 ? i - 1 : i + 1];
            points.push_back(Lerp(posList[i], neighbour, static_cast<float>(std::abs(step)) * kCornerPitch));
        }
    }
    return points;
}

void DrawDashedLine::OnFrame() {
    if (!m_line) return;
    float& offset = m_line->offset;
    // The default speed gives 0.05 * 10 = 0.5 a second. Without the return to 0, the float would
    // in time grow too large for a frame's small step to count.
    offset = offset > kLargestOffset ? 0 : offset + offset_speed * DeltaTime() * kDashesPerSpeed;
}

void DrawDashedLine::OnDisable() {
    if (m_line) m_line->offset = 0;
}

}  // namespace core
