#pragma once

#include <functional>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/scene/node.h"

namespace engine {

/// A plan of changes over time, which `StartTween` carries out:
///
///     StartTween(*this, MoveTo(hand, cup, 1).With(TurnTo(hand, tilt, 1)).Then(Delay(2)).Then([this] { Pour(); }));
///
/// Each change starts from the value that it finds when its turn comes, and eases with `OutQuad` unless told otherwise.
class [[nodiscard]] Motion {
public:
    /// Shows the share of the way that has been covered.
    using Apply = std::function<void(float share)>;

    struct Step {
        float start = 0;
        float seconds = 0;
        Ease ease = Ease::OutQuad;
        /// Reads the starting value.
        std::function<Apply()> begin;
    };

    /// Takes no time and changes nothing.
    Motion() = default;
    Motion(float seconds, std::function<Apply()> begin);

    /// After everything so far.
    Motion Then(const Motion& next) const { return Joined(next, length_); }
    Motion Then(std::function<void()> call) const;
    /// Starting together with what was added last.
    Motion With(const Motion& other) const { return Joined(other, lastStart_); }
    /// Every change so far gets this ease.
    Motion Easing(Ease ease) const;

    const std::vector<Step>& Steps() const { return steps_; }
    float Length() const { return length_; }

private:
    Motion Joined(const Motion& other, float start) const;

    std::vector<Step> steps_;
    float lastStart_ = 0;
    float length_ = 0;
};

// A change to a node that is gone takes its time and does nothing.
Motion Delay(float seconds);
/// In the world.
Motion MoveTo(Ref<Node> node, Vec3 position, float seconds);
Motion MoveLocalTo(Ref<Node> node, Vec3 position, float seconds);
/// Along the local y only.
Motion RiseBy(Ref<Node> node, float height, float seconds);
/// To a local rotation, the short way round.
Motion TurnTo(Ref<Node> node, Vec3 degrees, float seconds);
Motion ScaleTo(Ref<Node> node, Vec3 scale, float seconds);
/// The alpha of the node's sprite or widget.
Motion FadeTo(Ref<Node> node, float alpha, float seconds);
/// Rocks about the local rotation, ever less, and ends where it began.
Motion PunchRotation(Ref<Node> node, Vec3 degrees, float seconds, float swingsPerSecond = 10);

}  // namespace engine
