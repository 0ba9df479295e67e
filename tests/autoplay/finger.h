#pragma once

#include "autoplay/intent.h"

namespace autoplay {

/// Turns intents into touch events, at a person's pace. It is the autoplayer's only way into the game.
class Finger {
public:
    /// Acts for a frame of this length.
    void Follow(const Intent& intent, float seconds);

    void Press(Vec2 screenPoint);
    void MoveTo(Vec2 screenPoint);
    void Lift();
    bool IsDown() const { return down_; }
    Vec2 Position() const { return position_; }

private:
    void Reach(const Intent& intent);
    void Steer(const Intent& intent, float seconds);

    bool down_ = false;
    Vec2 position_{};
    /// Seconds since the finger last came down or went up.
    float sinceChange_ = 0;
    /// Where the carried tip was before the finger's last move, and seconds until it is worth moving again.
    std::optional<Vec2> tipBefore_;
    float hesitation_ = 0;
};

}  // namespace autoplay
