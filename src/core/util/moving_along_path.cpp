/*
 * Moves a node from point to point as a chain of coroutines. OnEnable lays out a full lap in
 * myPoints, Walk goes through its segments, and Move and Turn each run over several frames,
 * keeping their progress in tPos and tAngle. Both must be 0 when a segment or turn begins, so each
 * is reset at the end.
 */
#include "core/util/moving_along_path.h"

#include "core/util/math_util.h"
#include "engine/scene/schema.h"

namespace core {
namespace {

constexpr float kHalfTurn = 180;

}  // namespace

void MovingAlongPath::Describe(Schema<MovingAlongPath>& schema) {
    schema.Optional("moveWhenStart", &MovingAlongPath::moveWhenStart);
    schema.Optional("localMovement", &MovingAlongPath::localMovement);
    schema.Optional("reverse", &MovingAlongPath::reverse);
    schema.Optional("closure", &MovingAlongPath::closure);
    schema.Optional("loop", &MovingAlongPath::loop);
    schema.Optional("speed", &MovingAlongPath::speed);
    schema.Optional("delayAtCorner", &MovingAlongPath::delayAtCorner);
    schema.Optional("rotateAtCorner", &MovingAlongPath::rotateAtCorner);
    schema.Optional("rotationTime", &MovingAlongPath::rotationTime);
    schema.Optional("eventAtEnd", &MovingAlongPath::eventAtEnd);
    schema.Required("points", &MovingAlongPath::points);
    schema.Method("StartMove", &MovingAlongPath::StartMove);
    schema.Method("Destroy", &MovingAlongPath::SwitchOff);
}

void MovingAlongPath::OnEnable() {
    myPoints = points;
    // Points A, B, C become A, B, C, B, A with `reverse`, which goes before `closure`; with
    // `closure` alone they become A, B, C, A.
    if (reverse) {
        // The min keeps the unsigned size from wrapping below zero for an empty list. The last
        // point is skipped, as the walk already stands there.
        for (std::size_t i = points.size() - std::min<std::size_t>(points.size(), 1); i-- > 0;)
            myPoints.push_back(points[i]);
    } else if (closure && !points.empty()) {
        myPoints.push_back(points.front());
    }
    // The pose that Walk restores before each new lap of an open path.
    originalScale = GetNode().LocalScale();
    originalRotation = GetNode().LocalRotation();
    if (moveWhenStart) StartMove();
}

Routine MovingAlongPath::Walk() {
    // With fewer than two points there is nowhere to go, and a lap would never wait.
    if (myPoints.size() < 2) co_return;
    const auto segment = [this](std::size_t i) { return myPoints[i + 1] - myPoints[i]; };
    while (true) {
        for (std::size_t i = 0; i + 1 < myPoints.size(); ++i) {
            if (i > 0 && rotateAtCorner)
                co_await Turn(MathUtil::CalculateAngleBetweenTwoVectors(segment(i - 1), segment(i)));
            co_await Move(myPoints[i], myPoints[i + 1]);
            co_await Seconds(delayAtCorner);
        }
        if (!loop) {
            eventAtEnd();
            co_return;
        }
        // A closed lap ends where it began, so the node turns from the last segment into the
        // first. Otherwise the next lap starts afresh at the first point, and the starting pose is
        // put back without a turn.
        if (rotateAtCorner && closure) {
            co_await Turn(MathUtil::CalculateAngleBetweenTwoVectors(segment(myPoints.size() - 2), segment(0)));
        } else if (rotateAtCorner) {
            GetNode().SetLocalScale(originalScale);
            GetNode().SetLocalRotation(originalRotation);
        }
    }
}

Routine MovingAlongPath::Move(Vec3 from, Vec3 to) {
    const float length = glm::distance(from, to);
    while (tPos < 1) {
        // A segment of no length takes one frame, like any other that is done in one.
        tPos = length > 0 ? tPos + DeltaTime() * speed / length : 1;
        Place(glm::mix(from, to, std::min(tPos, 1.0F)));
        co_await NextFrame();
    }
    tPos = 0;
}

Routine MovingAlongPath::Turn(float angle) {
    if (angle == 0) co_return;
    // Turning straight back mirrors the node at once, where a rotation would leave it upside down.
    if (angle == kHalfTurn) {
        const Vec3 scale = GetNode().LocalScale();
        GetNode().SetLocalScale({-scale.x, scale.y, scale.z});
        co_return;
    }
    const Vec3 start = GetNode().LocalRotation();
    while (tAngle < 1) {
        tAngle = rotationTime > 0 ? tAngle + DeltaTime() / rotationTime : 1;
        // Counted from the rotation at the start, so the turn ends at exactly `angle` however the
        // frames fall. Without a rotation time it takes one frame.
        GetNode().SetLocalRotation({start.x, start.y, start.z + angle * std::min(tAngle, 1.0F)});
        co_await NextFrame();
    }
    tAngle = 0;
}

void MovingAlongPath::Place(Vec3 position) {
    if (localMovement) {
        GetNode().SetLocalPosition(position);
    } else {
        GetNode().SetPosition(position);
    }
}

}  // namespace core
