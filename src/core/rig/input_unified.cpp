/*
 * Treats the first touch in the engine's list as a mouse, and turns its screen position into a
 * world one. The yes-or-no reads check the count first, because `at(0)` throws on an empty list.
 * The position and movement reads don't, so a caller has to know that there is a touch.
 */
#include "core/rig/input_unified.h"

#include "engine/graphics/camera.h"
#include "engine/input/pointer.h"

namespace core {
namespace {

const Touch& FirstTouch() {
    return Global<Input>().Touches().at(0);
}

}  // namespace

bool InputUnified::GetMouseDown() {
    return InputCount() > 0 && FirstTouch().phase == TouchPhase::Began;
}

bool InputUnified::GetMouseUp() {
    return InputCount() > 0 && FirstTouch().phase == TouchPhase::Ended;
}

bool InputUnified::IsTouching() {
    return InputCount() > 0 && FirstTouch().phase != TouchPhase::Ended;
}

int InputUnified::InputCount() {
    return static_cast<int>(Global<Input>().Touches().size());
}

bool InputUnified::IsOverUI() {
    return IsTouching() && Global<Pointer>().IsOverWidget(FirstTouch().position);
}

Vec3 InputUnified::MousePosition() {
    return {FirstTouch().position, 0};
}

Vec2 InputUnified::MouseDelta() {
    return FirstTouch().delta;
}

Vec2 InputUnified::MouseRealDelta() {
    // 30 pixels at 300 dots per inch give 0.1, so a swipe measures alike on screens of different
    // density.
    return MouseDelta() / Global<Screen>().dotsPerInch;
}

Vec3 InputUnified::WorldPosition(const Camera& camera, float z) {
    return WorldPosition(camera, MousePosition(), z);
}

Vec3 InputUnified::WorldPosition(const Camera& camera, Vec3 screenPoint, float z) {
    return {Vec2(camera.ScreenToWorld(screenPoint)), z};
}

std::optional<Touch> InputUnified::GetTouchByFingerId(int fingerId) {
    const auto& touches = Global<Input>().Touches();
    const auto found = std::ranges::find(touches, fingerId, &Touch::finger);
    // A negative id finds nothing, whatever the list holds.
    if (fingerId < 0 || found == touches.end()) return std::nullopt;
    return *found;
}

}  // namespace core
