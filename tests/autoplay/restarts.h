#pragma once

#include "autoplay/launched.h"
#include "engine/base/random.h"

namespace autoplay {

/// Breaks in at random moments, as often as the settings ask: loads the level afresh, or quits and launches again.
class Restarts {
public:
    explicit Restarts(Launched& game);

    /// Lets this much of a level pass, and says whether that brought a restart.
    bool Pass(float seconds);

private:
    void PickMoment();

    Launched& game_;
    engine::Random random_;
    int left_;
    float secondsLeft_ = 0;
};

}  // namespace autoplay
