/*
 * Checks that ForEachInParallel hands each result to the finishing function on the calling thread,
 * and that an exception from either the work or the finishing function reaches the caller.
 */
#include "engine/base/parallel.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

TEST(Parallel, FinishesEveryItemOnTheCallingThread) {
    constexpr std::size_t kItems = 50;
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<int> finished(kItems, 0);
    ForEachInParallel(
        kItems, 4, [](std::size_t i) { return static_cast<int>(i * i); },
        [&](std::size_t i, int square) {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            // Adding 1 tells item 0, whose square is 0, from one never finished, and summing shows
            // an item finished twice.
            finished[i] += square + 1;
        });
    for (std::size_t i = 0; i < kItems; ++i) EXPECT_EQ(finished[i], static_cast<int>(i * i) + 1) << i;
    ForEachInParallel(
        0, 4, [](std::size_t) { return 0; }, [](std::size_t, int) { ADD_FAILURE(); });
}

TEST(Parallel, StopsAtTheFirstFailureAndThrowsIt) {
    constexpr std::size_t kItems = 1000;
    constexpr std::size_t kBad = 3;
    std::atomic<std::size_t> started = 0;
    const auto work = [&](std::size_t i) {
        ++started;
        if (i == kBad) throw std::runtime_error("bad item");
        return i;
    };
    const auto ignore = [](std::size_t, std::size_t) {};
    EXPECT_THROW(ForEachInParallel(kItems, 4, work, ignore), std::runtime_error);
    // One worker takes the items in order.
    started = 0;
    EXPECT_THROW(ForEachInParallel(kItems, 1, work, ignore), std::runtime_error);
    // Items 0 to 3 start and 3 throws, so the count is 4. With four workers others may have
    // started meanwhile, so no count is checked there.
    EXPECT_EQ(started, kBad + 1);

    const auto finish = [](std::size_t i, std::size_t) {
        if (i == kBad) throw std::logic_error("bad result");
    };
    EXPECT_THROW(ForEachInParallel(
                     kItems, 1, [](std::size_t i) { return i; }, finish),
                 std::logic_error);
}

}  // namespace
}  // namespace engine
