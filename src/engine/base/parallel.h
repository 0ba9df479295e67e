#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// Calls `work(i)` for every i below `count` on up to `workers` threads, which take the lowest i left each time, and
/// hands each result to `finish(i, result)` on the calling thread as soon as it is ready. The first exception thrown by
/// either stops what has not started and is thrown again once every worker has stopped.
template <class Work, class Finish>
void ForEachInParallel(std::size_t count, unsigned workers, const Work& work, const Finish& finish) {
    using Result = std::invoke_result_t<const Work&, std::size_t>;
    std::mutex mutex;
    std::condition_variable ready;
    // All under `mutex`.
    std::size_t next = 0;
    std::deque<std::pair<std::size_t, Result>> done;
    std::exception_ptr failure;
    const auto fail = [&](std::exception_ptr error) {
        if (!failure) failure = std::move(error);
        next = count;
    };

    const auto run = [&] {
        std::unique_lock lock(mutex);
        while (next < count) {
            const std::size_t i = next++;
            lock.unlock();
            std::optional<Result> result;
            std::exception_ptr error;
            try {
                result.emplace(work(i));
            } catch (...) {
                error = std::current_exception();
            }
            lock.lock();
            error ? fail(std::move(error)) : void(done.emplace_back(i, std::move(*result)));
            ready.notify_one();
        }
    };

    {
        std::vector<std::jthread> threads(std::min<std::size_t>(std::max(workers, 1U), count));
        for (std::jthread& thread : threads) thread = std::jthread(run);
        std::unique_lock lock(mutex);
        for (std::size_t finished = 0; finished < count; ++finished) {
            ready.wait(lock, [&] { return !done.empty() || failure; });
            if (failure) break;
            auto [i, result] = std::move(done.front());
            done.pop_front();
            lock.unlock();
            try {
                finish(i, std::move(result));
            } catch (...) {
                lock.lock();
                fail(std::current_exception());
                break;
            }
            lock.lock();
        }
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace engine
