#pragma once

#include <algorithm>
#include <ctime>
#include <limits>

namespace bench {

/// Processor time, summed over the threads, is the same on a busy machine as on an idle one.
inline constexpr clockid_t kProcessorTime = CLOCK_PROCESS_CPUTIME_ID;
inline constexpr clockid_t kWallTime = CLOCK_MONOTONIC;
inline constexpr double kNever = std::numeric_limits<double>::infinity();

/// The seconds that `work` takes.
double Time(clockid_t clock, const auto& work) {
    const auto now = [clock] {
        timespec time{};
        clock_gettime(clock, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
    };
    const double start = now();
    work();
    return now() - start;
}

/// The least of several measurements, which is the one least disturbed.
double BestOf(int tries, const auto& measure) {
    double best = kNever;
    for (int i = 0; i < tries; ++i) best = std::min(best, measure());
    return best;
}

}  // namespace bench
