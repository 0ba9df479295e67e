/*
 * Drags a node by the first finger while the status allows it. Each frame either settles the node,
 * when the finger lifts, or follows the finger by the difference from its last world position.
 * Both the drag and the pull towards the finger pass through the boundary check, while the
 * settling uses the camera's narrower resting area.
 */
#include "core/rig/touch_operating_system.h"

#include "core/rig/camera_restricted_area.h"
#include "core/rig/input_unified.h"
#include "engine/graphics/camera.h"
#include "engine/scene/schema.h"

namespace core {
namespace {

/// The share of the way in that a node that is out of reach goes each second.
constexpr float kComeInRate = 12;

}  // namespace

void TouchOperatingSystem::Describe(Schema<TouchOperatingSystem>& schema) {
    schema.Optional("_speed", &TouchOperatingSystem::_speed);
    schema.Optional("reach", &TouchOperatingSystem::reach);
}

bool TouchOperatingSystem::SwitchingState(OperationStatus os) {
    if (os == status_) return false;
    status_ = os;
    if (os == OperationStatus::unallowable) ResetValue();
    return true;
}

void TouchOperatingSystem::OnFrame() {
    if (status_ != OperationStatus::workable) return;
    // The lift comes first and ignores widgets, so a tool let go of over a button is settled too.
    if (InputUnified::GetMouseUp()) {
        JudgAre();
        ResetValue();
    } else if (InputUnified::IsTouching() && !InputUnified::IsOverUI()) {
        FollowFinger();
    }
}

void TouchOperatingSystem::FollowFinger() {
    const bool began = InputUnified::GetMouseDown();
    if (!began && InputUnified::InputCount() > 1) return;
    const Vec2 finger = InputUnified::WorldPosition(*Camera::Main(), 0);
    // The frame in which the finger goes down only records its place, so the drag itself never
    // makes the node jump there.
    if (!began && _lastV2 != Vec2(0) && _lastV2 != finger) {
        GetNode().SetPosition(GetNode().Position() + BoundaryCheck({(finger - _lastV2) * _speed, 0}));
    }
    _lastV2 = finger;
    if (reach > 0) ComeWithinReach(finger);
}

// With a reach of 1, a node at x = 5 and the finger at 0, the goal is x = 1. A frame of 0.02 s
// covers 12 * 0.02 = 0.24 of those 4 units, to x = 4.04. The cap at 1 keeps a slow frame from
// overshooting.
void TouchOperatingSystem::ComeWithinReach(Vec2 finger) {
    const Vec2 position{GetNode().Position()};
    const float distance = Distance(position, finger);
    if (distance <= reach) return;
    const Vec2 edge = finger + (position - finger) * (reach / distance);
    const float share = std::min(1.0F, kComeInRate * DeltaTime());
    GetNode().SetPosition(GetNode().Position() + BoundaryCheck({(edge - position) * share, 0}));
}

Vec3 TouchOperatingSystem::BoundaryCheck(Vec3 offset) const {
    const Vec3 position = GetNode().Position();
    const Vec3 low = CameraRestrictedArea::cameraLeftDown();
    const Vec3 high = CameraRestrictedArea::cameraRightTop();
    for (const int axis : {0, 1}) {
        // This tests where the node is, not where it would land, so one step may cross the edge;
        // after that only the way back is open. Each axis is judged alone, which lets a node slide
        // along an edge.
        const bool isOut = offset[axis] < 0 ? position[axis] < low[axis] : position[axis] > high[axis];
        if (isOut) offset[axis] = 0;
    }
    return offset;
}

void TouchOperatingSystem::JudgAre() {
    // Let go of at the edge of the view, or past it, a tool would rest where it can't be seen or under a button.
    const Vec3 position = GetNode().Position();
    GetNode().SetPosition({CameraRestrictedArea::KeepAtRest(position), position.z});
}

}  // namespace core
