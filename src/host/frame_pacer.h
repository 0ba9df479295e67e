#pragma once

#include <chrono>

namespace host {

/// Holds the frame rate by sleeping.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and gives the seconds since the last one.
    float WaitForFrame(int framesPerSecond);

    /// Forgets the time that has passed, after a pause.
    void Restart() { due_ = last_ = Clock::now(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point last_ = Clock::now();
    Clock::time_point due_ = last_;
};

}  // namespace host
