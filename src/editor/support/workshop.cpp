/*
 * Adds entries under one lock and spreads work over threads that draw indices from a shared
 * counter.
 */
#include "editor/support/workshop.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace editor {

void Workshop::Add(engine::AssetKind kind, const std::string& name, std::string bytes, const engine::Origin& source) {
    const std::scoped_lock lock(mutex_);
    // The first to claim a name keeps it; a later claim throws before `entries` is touched.
    const auto [first, isNew] = sources_.try_emplace({kind, name}, source);
    if (!isNew)
        Fail(source, fmt::format("the name '{}' is taken by {}:{}", name, *first->second.file, first->second.line));
    entries[{kind, name}] = std::move(bytes);
}

void Workshop::InParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    // Three items on eight cores start three threads. The core count may be reported as 0, hence
    // the 1. Destroying the vector joins the threads, so `InParallel` returns only when all the
    // work is done.
    std::vector<std::jthread> threads(std::min<std::size_t>(count, std::max(1U, std::thread::hardware_concurrency())));
    for (std::jthread& thread : threads) {
        thread = std::jthread([&] {
            // Collecting per index lets a thread go on to the next item after one throws.
            for (std::size_t index = next++; index < count; index = next++) problems.Collect([&] { work(index); });
        });
    }
}

}  // namespace editor
