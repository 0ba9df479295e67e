#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/global.h"

namespace engine {

inline constexpr float kFixedStep = 0.02F;

/// Game time. It moves only when a frame is run, by as much as the caller of the frame says.
struct Clock {
    /// Seconds since the last frame; `kFixedStep` inside a fixed step.
    float delta = 0;
    double now = 0;
    /// The same two before `scale` is applied.
    float realDelta = 0;
    double realNow = 0;
    float scale = 1;
    std::uint64_t frame = 0;
    /// Time that no fixed step has covered yet.
    double unstepped = 0;
};

inline float DeltaTime() {
    return Global<Clock>().delta;
}

/// The date and time, as seconds since 1970. The system's unless another is provided.
struct Calendar {
    static double SystemNow();

    std::function<double()> now = SystemNow;
};

}  // namespace engine
