#include "core/rig/camera_restricted_area.h"

#include <sstream>

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/scene/reader.h"

namespace core {
namespace {

constexpr float kRightMargin = 0.5F;
constexpr float kBottomMargin = 1;
constexpr float kSizePerTallness = 2.56F;
constexpr float kBaseSize = 0.47F;

struct Bounds {
    Vec3 cameraLeftDown{};
    Vec3 cameraRightTop{};
    Vec3 mixArea{};
    Vec3 maxArea{};
    Vec3 mixPos{};
    Vec3 maxPos{};
    Signal<Vec3, Vec3> onSet;

    bool HasArea() const { return mixArea != Vec3(0) && maxArea != Vec3(0); }
};

float ScreenTallness() {
    const Vec2 size = Global<Screen>().size;
    return size.y / size.x;
}

bool LogExcess(bool isExcess, float view, const char* limit, float area) {
    if (isExcess) LogError((std::ostringstream() << view << limit << area).str());
    return isExcess;
}

}  // namespace

Vec3 CameraRestrictedArea::cameraLeftDown() {
    return Global<Bounds>().cameraLeftDown;
}

Vec3 CameraRestrictedArea::cameraRightTop() {
    return Global<Bounds>().cameraRightTop;
}

Vec3 CameraRestrictedArea::mixArea() {
    return Global<Bounds>().mixArea;
}

Vec3 CameraRestrictedArea::maxArea() {
    return Global<Bounds>().maxArea;
}

Vec3 CameraRestrictedArea::mixPos() {
    return Global<Bounds>().mixPos;
}

Vec3 CameraRestrictedArea::maxPos() {
    return Global<Bounds>().maxPos;
}

Signal<Vec3, Vec3>& CameraRestrictedArea::OnSetRestrictedArea() {
    return Global<Bounds>().onSet;
}

void CameraRestrictedArea::SetRestrictedArea(Vec3 mix, Vec3 max) {
    Global<Bounds>().mixArea = mix;
    Global<Bounds>().maxArea = max;
}

float CameraRestrictedArea::GetDefaultOSize() {
    return ScreenTallness() * kSizePerTallness + kBaseSize;
}

bool CameraRestrictedArea::IsExcess() {
    const auto& bounds = Global<Bounds>();
    const Vec3 low = bounds.cameraLeftDown;
    const Vec3 high = bounds.cameraRightTop;
    return !bounds.HasArea() || LogExcess(high.x >= bounds.maxArea.x, high.x, "<=", bounds.maxArea.x) ||
           LogExcess(high.y >= bounds.maxArea.y, high.y, "<=", bounds.maxArea.y) ||
           LogExcess(low.x <= bounds.mixArea.x, low.x, ">=", bounds.mixArea.x) ||
           LogExcess(low.y <= bounds.mixArea.y, low.y, ">=", bounds.mixArea.y);
}

void CameraRestrictedArea::Check(ContentCheck& check) const {
    check.Require(static_cast<bool>(GetNode().Get<Camera>()), "CameraRestrictedArea belongs on the camera's node");
}

void CameraRestrictedArea::OnCreate() {
    OnSetRestrictedArea().Add({this, SetRestrictedArea});
}

void CameraRestrictedArea::OnFirstFrame() {
    // Any area will do: the view is only kept up to date while there is one.
    SetRestrictedArea(Vec3(1), Vec3(1));
}

void CameraRestrictedArea::OnFrame() {
    auto& bounds = Global<Bounds>();
    if (!bounds.HasArea()) return;
    const float halfHeight = GetNode().Get<Camera>()->size;
    const Vec2 half(halfHeight / ScreenTallness(), halfHeight);
    const Vec2 centre = GetNode().Position();
    bounds.cameraRightTop = {centre + half - Vec2(kRightMargin, 0), 0};
    bounds.cameraLeftDown = {centre - half + Vec2(0, kBottomMargin), 0};
    bounds.mixPos = {Vec2(bounds.mixArea) + half, 0};
    bounds.maxPos = {Vec2(bounds.maxArea) - half, 0};
}

}  // namespace core
