/*
 * Moves or scales a node step by step until it is within 0.1 of its goal, then sets the goal
 * exactly. A node that starts that near is set at once, without a wait.
 */
#include "core/story/glides.h"

namespace core {
namespace {

constexpr float kMoveSpeed = 20;
constexpr float kZoomSpeed = 1;
constexpr float kArrival = 0.1F;

}  // namespace

Routine MoveTrans(Ref<Node> tran, Vec2 tarPos) {
    while (Distance(tran->LocalPosition(), tarPos) > kArrival) {
        // Each step also writes 0 as the local depth.
        tran->SetLocalPosition({MoveTowards(Vec2(tran->LocalPosition()), tarPos, kMoveSpeed * DeltaTime()), 0});
        co_await FixedStep();
    }
    tran->SetLocalPosition({tarPos, 0});
}

Routine ZoomCharacter(Ref<Node> tran, Vec3 tarSca) {
    while (Distance(tran->LocalScale(), tarSca) > kArrival) {
        tran->SetLocalScale(MoveTowards(tran->LocalScale(), tarSca, kZoomSpeed * DeltaTime()));
        co_await FixedStep();
    }
    tran->SetLocalScale(tarSca);
}

}  // namespace core
