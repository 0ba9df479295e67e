#include "core/rig/camera_restricted_area.h"

#include <optional>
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
/// The share of the view's height that the title, the progress bar, the stage dots and the buttons take at its top.
constexpr float kButtonBarShare = 0.2F;
/// The shares of its width at each side and of its height at the bottom that keep most of a resting tool in sight.
constexpr float kSideShare = 0.15F;
constexpr float kBottomShare = 0.1F;
/// How far above a panel at the bottom a resting tool's working tip stays, so that the tool and its hand show.
constexpr float kAboveCover = 1;

struct Bounds {
    Vec3 cameraLeftDown{};
    Vec3 cameraRightTop{};
    Rect rest{};
    /// The top of a panel along the bottom: in screen pixels as the panel tells it, and in the world once the view is
    /// known.
    float coverPixels = 0;
    std::optional<float> coverTop;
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

Vec2 CameraRestrictedArea::restLeftDown() {
    return Global<Bounds>().rest.min;
}

Vec2 CameraRestrictedArea::restRightTop() {
    return Global<Bounds>().rest.max;
}

Vec2 CameraRestrictedArea::KeepAtRest(Vec2 point) {
    const Rect rest = Global<Bounds>().rest;
    if (rest.Size() == Vec2(0)) return point;
    // Where the view is too narrow for both edges, the right one wins across and the bottom one upright.
    point.x = point.x > rest.max.x ? rest.max.x : std::max(point.x, rest.min.x);
    point.y = std::max(std::min(point.y, rest.max.y), rest.min.y);
    return point;
}

void CameraRestrictedArea::CoverBottom(float pixels) {
    Global<Bounds>().coverPixels = pixels;
    if (pixels <= 0) Global<Bounds>().coverTop.reset();
}

bool CameraRestrictedArea::IsCovered(Vec2 point) {
    const auto& cover = Global<Bounds>().coverTop;
    return cover && point.y < *cover;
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
    const float side = std::max(kRightMargin, 2 * half.x * kSideShare);
    const float bottom = std::max(kBottomMargin, 2 * half.y * kBottomShare);
    bounds.rest = {centre - half + Vec2(side, bottom), centre + half - Vec2(side, 2 * half.y * kButtonBarShare)};
    bounds.coverTop.reset();
    if (bounds.coverPixels > 0) {
        bounds.coverTop = centre.y - half.y + 2 * half.y * bounds.coverPixels / Global<Screen>().size.y;
        bounds.rest.min.y = std::max(bounds.rest.min.y, *bounds.coverTop + kAboveCover);
    }
    bounds.mixPos = {Vec2(bounds.mixArea) + half, 0};
    bounds.maxPos = {Vec2(bounds.maxArea) - half, 0};
}

}  // namespace core
