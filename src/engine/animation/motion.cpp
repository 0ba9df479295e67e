/*
 * Builds motions as flat lists of steps, each with a start time, a length and a function that
 * begins it. The factories that alter a node go through `Change`, which puts off reading the node
 * until the step begins; `Glide` adds a plain mix of two vectors. `Then` and `With` both come down
 * to `Joined`, which shifts the other motion's steps in time.
 */
#include "engine/animation/motion.h"

#include <glm/common.hpp>

#include "engine/animation/property.h"

namespace engine {
namespace {

/// Reads a value when the motion begins; `show` gets the node, that value and the share of the way.
template <class Get, class Show>
Motion Change(Ref<Node> node, float seconds, Get get, Show show) {
    return {seconds, [=]() -> Motion::Apply {
                if (!node) return nullptr;
                return [=, from = std::invoke(get, *node)](float share) {
                    // The node may go while the step is under way, so each call checks it again.
                    if (node) show(*node, from, share);
                };
            }};
}

template <class Get, class Set>
Motion Glide(Ref<Node> node, Vec3 to, float seconds, Get get, Set set) {
    return Change(node, seconds, get,
                  [=](Node& target, Vec3 from, float share) { std::invoke(set, target, glm::mix(from, to, share)); });
}

}  // namespace

Motion::Motion(float seconds, std::function<Apply()> begin)
    : steps_{{.seconds = seconds, .begin = std::move(begin)}}, length_(seconds) {}

Motion Motion::Then(std::function<void()> call) const {
    if (!call) return *this;
    // A step of no length is done as soon as it is due, so a tween makes the call once a lap.
    return Then(Motion(0, [call = std::move(call)]() -> Apply { return [call](float) { call(); }; }));
}

Motion Motion::Easing(Ease ease) const {
    Motion eased = *this;
    for (Step& step : eased.steps_) step.ease = ease;
    return eased;
}

// Joining a motion of length 1 with steps at 0 and 0.5 to one of length 2, at start 2, puts them
// at 2 and 2.5 and makes the length 3. `lastStart_` becomes 2, the start of the whole addition, so
// a following `With` begins there too.
Motion Motion::Joined(const Motion& other, float start) const {
    Motion joined = *this;
    for (const Step& step : other.steps_) joined.steps_.emplace_back(step).start += start;
    joined.lastStart_ = start;
    joined.length_ = std::max(length_, start + other.length_);
    return joined;
}

Motion Delay(float seconds) {
    return {seconds, []() -> Motion::Apply { return nullptr; }};
}

Motion MoveTo(Ref<Node> node, Vec3 position, float seconds) {
    return Glide(node, position, seconds, &Node::Position, &Node::SetPosition);
}

Motion MoveLocalTo(Ref<Node> node, Vec3 position, float seconds) {
    return Glide(node, position, seconds, &Node::LocalPosition, &Node::SetLocalPosition);
}

Motion RiseBy(Ref<Node> node, float height, float seconds) {
    return Change(node, seconds, &Node::LocalPosition, [height](Node& target, Vec3 from, float share) {
        // x and z are read afresh each time, so that something else may move the node along them
        // meanwhile.
        const Vec3 now = target.LocalPosition();
        target.SetLocalPosition({now.x, from.y + height * share, now.z});
    });
}

Motion TurnTo(Ref<Node> node, Vec3 degrees, float seconds) {
    return Change(node, seconds, &Node::LocalRotation, [degrees](Node& target, Vec3 from, float share) {
        constexpr float kFullTurn = 360;
        // Shifts each axis by whole turns to within half a turn of the goal. From 350 to 10, 340 /
        // 360 rounds to 1, so the turn runs from -10 to 10.
        const Vec3 nearest = from - kFullTurn * glm::round((from - degrees) / kFullTurn);
        target.SetLocalRotation(glm::mix(nearest, degrees, share));
    });
}

Motion ScaleTo(Ref<Node> node, Vec3 scale, float seconds) {
    return Glide(node, scale, seconds, &Node::LocalScale, &Node::SetLocalScale);
}

Motion FadeTo(Ref<Node> node, float alpha, float seconds) {
    return Glide(
        node, Vec3(alpha), seconds, [](const Node& target) { return GetProperty(target, Property::Alpha).numbers; },
        [](Node& target, Vec3 value) { SetProperty(target, Property::Alpha, {value}); });
}

Motion PunchRotation(Ref<Node> node, Vec3 degrees, float seconds, float swingsPerSecond) {
    const float phase = std::numbers::pi_v<float> * swingsPerSecond * seconds;
    const auto rock = [=](Node& target, Vec3 from, float share) {
        // The factor (1 - share) shrinks the swings and makes the last offset zero, whatever the
        // phase. Half a second at 10 swings gives a phase of 5 pi, which is five swings to
        // alternate sides.
        target.SetLocalRotation(from + degrees * (std::sin(phase * share) * (1 - share)));
    };
    return Change(node, seconds, &Node::LocalRotation, rock).Easing(Ease::Linear);
}

}  // namespace engine
