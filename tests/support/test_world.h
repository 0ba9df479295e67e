/*
 * Gives each test its own world, a fixed random seed and time that moves by the frames it runs,
 * and collects logged faults, which are compared with an empty list at the end.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/runtime/frame.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace support {

/// An empty running world. A fault that the test doesn't take out of `faults` fails it.
class WorldTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0F / 50;

    WorldTest() { engine::Provide(std::make_shared<engine::Random>(1)); }
    void TearDown() override { EXPECT_EQ(faults, std::vector<std::string>{}); }

    static void RunFrames(int count, float seconds = kFrame) {
        for (int i = 0; i < count; ++i) engine::RunFrame(seconds);
    }
    // Rounded, because a quotient of floats can fall just below a whole number: 100 seconds are
    // 5000 frames.
    static void RunFor(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }
    engine::Node& AddNode(std::string name) { return world.Scene().AddChild(std::move(name)); }

    std::vector<std::string> faults;
    engine::LogListener listener{[this](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Fault) faults.emplace_back(line);
    }};
    // Declared last, so it is destroyed first, while the listener and `faults` still exist.
    engine::World world;
};

}  // namespace support
