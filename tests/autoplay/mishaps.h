#pragma once

#include "autoplay/finger.h"

namespace autoplay {

/// What a clumsy player does wrong, every few seconds.
class Mishaps {
public:
    explicit Mishaps(std::uint64_t seed) : random_(seed) {}

    /// True while a mishap has the finger.
    bool Interfere(Finger& finger, float seconds);
    /// Ends the mishap that is under way, if any.
    void CutShort(Finger& finger) {
        if (current_) End(finger);
    }
    /// Now and then a frame takes far longer than it should.
    float StretchFrame(float seconds);

private:
    enum class Kind { Lift, OffScreen, SecondFinger, DoubleTap, PressAnything, Count };

    void Begin(Finger& finger);
    void End(Finger& finger);
    Vec2 AnyPoint();
    Vec2 AnyButton();

    Random random_;
    std::optional<Kind> current_;
    /// Until the mishap ends, or the next begins.
    float secondsLeft_ = 0;
};

}  // namespace autoplay
