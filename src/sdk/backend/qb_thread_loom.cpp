#include "sdk/backend/qb_thread_loom.h"

#include <chrono>
#include <thread>

#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace sdk {

QBThreadLoom* QBThreadLoom::Current() {
    Initialize();
    return _current.Get();
}

void QBThreadLoom::Initialize() {
    if (Global<Initialized>().initialized) return;
    Global<Initialized>().initialized = true;
    Node& node = World::Current().Scene().AddChild("QBThreadLoom");
    World::Current().KeepAcrossScenes(node);
    node.Add<QBThreadLoom>();
}

void QBThreadLoom::OnCreate() {
    _current = this;
    Global<Initialized>().initialized = true;
}

void QBThreadLoom::OnDisable() {
    if (_current.Get() == this) _current = {};
}

void QBThreadLoom::QueueOnMainThread(Action action, float time) {
    if (time == 0) {
        const std::scoped_lock lock(actionsLock_);
        _actions.push_back(std::move(action));
    } else {
        const double due = Global<Clock>().now + time;
        const std::scoped_lock lock(delayedLock_);
        _delayed.push_back({due, std::move(action)});
    }
}

void QBThreadLoom::OnFrame() {
    {
        const std::scoped_lock lock(actionsLock_);
        _currentActions.clear();
        _currentActions.swap(_actions);
    }
    // Actions queued from here on wait for the next frame.
    Run(_currentActions);

    const double now = Global<Clock>().now;
    {
        const std::scoped_lock lock(delayedLock_);
        _currentDelayed.clear();
        for (DelayedQueueItem& item : _delayed) {
            if (item.time <= now) _currentDelayed.push_back(std::move(item.action));
        }
        std::erase_if(_delayed, [now](const DelayedQueueItem& item) { return item.time <= now; });
    }
    Run(_currentDelayed);
}

void QBThreadLoom::Run(const std::vector<Action>& batch) const {
    // One that fails is reported as a fault, and the rest of the batch still runs.
    for (const Action& action : batch) Guard(action);
}

void QBThreadLoom::RunAsync(Action a) {
    Initialize();
    // Taking a place and counting it is one step, so that racing callers can't both take the last one.
    for (int running = numThreads.load();;) {
        if (running < maxThreads && numThreads.compare_exchange_weak(running, running + 1)) break;
        if (running >= maxThreads) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            running = numThreads.load();
        }
    }
    std::thread([action = std::move(a)] { RunAction(action); }).detach();
}

void QBThreadLoom::RunAction(const Action& action) {
    try {
        action();
    } catch (...) {
        // Background work has nobody to tell, so its failure ends only that work.
    }
    --numThreads;
}

}  // namespace sdk
