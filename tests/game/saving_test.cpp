/*
 * Forks a child that runs the game and earns stars, kills it at a random moment, and checks that
 * the next child finds the count that was saved. Counts travel over a pipe, and the last one read
 * in a round is the yardstick for the next round.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>

#include "autoplay/launched.h"
#include "core/data/game_data.h"
#include "engine/base/random.h"

namespace autoplay {
namespace {

using core::GameData;

constexpr float kFrame = 1.0F / 60;

/// Reports the stars that it finds at launch, then earns one a frame and reports the count after each frame.
[[noreturn]] void EarnStarsForEver(Launched& game, int pipe) {
    for (;;) {
        game.Step(kFrame);
        const int stars = GameData::starNum();
        if (write(pipe, &stars, sizeof stars) != sizeof stars) _exit(EXIT_FAILURE);
        GameData::SetStarNum(1);  // adds one
    }
}

TEST(Saving, AKilledGameLosesNoMoreThanItsLastChange) {
    constexpr int kKills = 200;
    constexpr int kLongestLifeInMicroseconds = 5000;
    const support::TempFolder folder;
    const auto pack = ShippedPack();
    engine::Random random(1);
    int reported = 0;
    for (int kills = 0; kills < kKills; ++kills) {
        std::array<int, 2> ends{};
        ASSERT_EQ(pipe(ends.data()), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // With noexcept, an exception in the child ends it instead of unwinding into its copy
            // of the test runner.
            [&]() noexcept {
                Launched game({}, folder.Path(), pack);
                EarnStarsForEver(game, ends[1]);
            }();
        }
        // While the parent held a write end, the draining loop below would never see the end of
        // the pipe and would block.
        close(ends[1]);
        const auto receive = [&ends](int& stars) { return read(ends[0], &stars, sizeof stars) == sizeof stars; };

        int found = -1;
        // Blocks until the child has launched and reported, so the random delay counts from there.
        // If the child dies first, found stays -1 and the check fails.
        receive(found);
        usleep(static_cast<useconds_t>(random.Int(0, kLongestLifeInMicroseconds)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // The child reports before it earns. After a last report of 7, a kill before the next star
        // is saved leaves 7, and a kill after it leaves 8.
        ASSERT_TRUE(found == reported || found == reported + 1) << found << " of " << reported << " stars are left";
        for (reported = found; receive(reported);) continue;
        close(ends[0]);
    }
    EXPECT_GT(reported, 0);
}

}  // namespace
}  // namespace autoplay
