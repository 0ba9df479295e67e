#include <gmock/gmock.h>

#include <thread>

#include "sdk/backend/qb_thread_loom.h"
#include "support/test_world.h"

namespace sdk {
namespace {

using testing::ElementsAre;

struct Loom : support::WorldTest {
    QBThreadLoom& loom = *QBThreadLoom::Current();
    std::vector<std::string> ran;
    auto Note(std::string name) {
        return [this, name] { ran.push_back(name); };
    }
};

TEST_F(Loom, RunsWhatIsQueuedDuringAFrameInTheNextOne) {
    loom.QueueOnMainThread([this] {
        ran.emplace_back("first");
        loom.QueueOnMainThread(Note("queued by first"));
    });
    RunFrames(1);
    EXPECT_THAT(ran, ElementsAre("first"));
    RunFrames(1);
    EXPECT_THAT(ran, ElementsAre("first", "queued by first"));
}

TEST_F(Loom, RunsDelayedActionsOnceTheirTimeHasComeInTheOrderOfQueueing) {
    loom.QueueOnMainThread(Note("b"), 10);
    loom.QueueOnMainThread(Note("a"), 0.5F);
    loom.QueueOnMainThread(Note("c"), 10);
    RunFor(9.9F);
    EXPECT_THAT(ran, ElementsAre("a"));
    RunFor(0.2F);
    EXPECT_THAT(ran, ElementsAre("a", "b", "c"));
    RunFor(20);
    EXPECT_EQ(ran.size(), 3U);
}

TEST_F(Loom, AFailingActionIsReportedAndTheRestOfItsBatchStillRuns) {
    loom.QueueOnMainThread([] { throw std::runtime_error("broken"); });
    loom.QueueOnMainThread(Note("after"));
    RunFrames(1);
    EXPECT_THAT(ran, ElementsAre("after"));
    ASSERT_EQ(faults.size(), 1U);
    EXPECT_THAT(faults[0], testing::HasSubstr("broken"));
    faults.clear();
}

TEST_F(Loom, TakesActionsFromOtherThreads) {
    std::vector<std::thread> producers;
    for (int i = 0; i < 4; ++i) {
        producers.emplace_back([this] {
            for (int j = 0; j < 250; ++j) loom.QueueOnMainThread([this] { ran.emplace_back(); });
        });
    }
    for (std::thread& producer : producers) producer.join();
    RunFrames(1);
    EXPECT_EQ(ran.size(), 1000U);
}

TEST_F(Loom, OnceSwitchedOffItIsGoneAndNotReplaced) {
    loom.GetNode().SetActive(false);
    EXPECT_EQ(QBThreadLoom::Current(), nullptr);
}

TEST_F(Loom, NeverRunsMoreThanEightWorkersWhenManyAskAtOnce) {
    std::atomic<int> running = 0;
    std::atomic<int> most = 0;
    std::atomic<int> finished = 0;
    const auto work = [&] {
        const int now = ++running;
        for (int seen = most.load(); now > seen && !most.compare_exchange_weak(seen, now);) {
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        --running;
        ++finished;
    };
    std::vector<std::thread> askers;
    for (int i = 0; i < 6; ++i) {
        askers.emplace_back([&] {
            for (int j = 0; j < 8; ++j) QBThreadLoom::RunAsync(work);
        });
    }
    for (std::thread& asker : askers) asker.join();
    while (finished < 48 || QBThreadLoom::RunningThreads() > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_LE(most.load(), QBThreadLoom::maxThreads);
    EXPECT_GE(most.load(), 2);
}

}  // namespace
}  // namespace sdk
