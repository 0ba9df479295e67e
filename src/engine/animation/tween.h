#pragma once

#include <memory>
#include <vector>

#include "engine/animation/motion.h"

namespace engine {

struct TweenState;

/// A handle on a running `Motion`. Dropping it changes nothing, and it does nothing once the motion is over.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    /// Neither over nor paused.
    bool IsPlaying() const;
    void Pause() const;
    void Resume() const;
    /// Ends it where it stands; its remaining calls are never made.
    void Kill() const;

private:
    std::weak_ptr<TweenState> state_;
};

/// Runs on game time until it ends or `owner` is destroyed; hiding the owner doesn't stop it.
Tween StartTween(Component& owner, Motion motion);
/// Repeats without end, each lap from the values at which the first began.
Tween LoopTween(Component& owner, Motion motion);

/// The world's running tweens, in the order in which they were started.
class Tweens {
public:
    Tween Add(Component& owner, Motion motion, bool loop);
    void Advance(float seconds);

private:
    std::vector<std::shared_ptr<TweenState>> running_;
};

}  // namespace engine
