#include "host/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace host {

float FramePacer::WaitForFrame(int framesPerSecond) {
    const auto period = Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
    // Counting from when the last frame was due makes up for oversleeping; a slow frame is not made up for.
    due_ = std::max(due_ + period, Clock::now());
    std::this_thread::sleep_until(due_);
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(last_, now)).count();
}

}  // namespace host
