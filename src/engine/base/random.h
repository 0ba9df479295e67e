#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

/// A seeded source of uniform numbers that gives the same sequence on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// From `min` to `max`, both included.
    int Int(int min, int max) { return min + static_cast<int>(Index(static_cast<std::size_t>(max - min) + 1)); }
    /// An index into `count` things; `count` is not 0.
    std::size_t Index(std::size_t count) { return Next() % count; }
    float Float(float min, float max) { return min + (max - min) * static_cast<float>(Next() >> 40U) * 0x1p-24F; }

private:
    // SplitMix64.
    std::uint64_t Next() {
        std::uint64_t z = state_ += 0x9e3779b97f4a7c15U;
        z = (z ^ (z >> 30U)) * 0xbf58476d1ce4e5b9U;
        z = (z ^ (z >> 27U)) * 0x94d049bb133111ebU;
        return z ^ (z >> 31U);
    }

    std::uint64_t state_;
};

}  // namespace engine
