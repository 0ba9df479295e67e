#pragma once

#include <vector>

#include "engine/scene/signal.h"
#include "engine/vocabulary.h"

namespace core {

/// Walks its node along a list of points at a steady speed, there and back, round a loop or once, and can turn it at
/// the corners.
class MovingAlongPath final : public Component {
public:
    static void Describe(Schema<MovingAlongPath>& schema);

    void StartMove() { Start(Walk()); }
    /// Switches the node off: for animation events and buttons.
    void SwitchOff() { GetNode().SetActive(false); }

    bool moveWhenStart = false;
    /// Moves in the parent's space.
    bool localMovement = false;
    /// Comes back the same way.
    bool reverse = false;
    /// Goes on from the last point to the first.
    bool closure = true;
    bool loop = true;
    /// Units a second.
    float speed = 3;
    float delayAtCorner = 0;
    bool rotateAtCorner = false;
    float rotationTime = 0.3F;
    /// Raised at the end of a walk that does not loop.
    Signal<> eventAtEnd;
    std::vector<Vec3> points;

private:
    void OnEnable() override;
    Routine Walk();
    Routine Move(Vec3 from, Vec3 to);
    Routine Turn(float angle);
    void Place(Vec3 position);

    std::vector<Vec3> myPoints;
    float tPos = 0;
    float tAngle = 0;
    Vec3 originalScale{1};
    Vec3 originalRotation{0};
};

}  // namespace core
