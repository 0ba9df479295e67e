#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/vocabulary.h"

namespace sdk {

/// Runs actions from any thread on the main one, in its frame, at once or after a delay; and runs work in the
/// background, no more than `maxThreads` at a time.
class QBThreadLoom final : public Component {
public:
    using Action = std::function<void()>;

    static constexpr int maxThreads = 8;

    /// The loom, made on first use. Null once it has been switched off.
    static QBThreadLoom* Current();
    static void Initialize();

    /// Runs `action` in the next frame. Any thread may ask.
    void QueueOnMainThread(Action action) { QueueOnMainThread(std::move(action), 0); }
    /// Runs `action` in the first frame at least `time` seconds of game time from now. From the main thread, which
    /// reads the clock, unless `time` is 0.
    void QueueOnMainThread(Action action, float time);

    /// Starts `a` on a thread of its own once fewer than `maxThreads` run, sleeping meanwhile.
    static void RunAsync(Action a);
    static int RunningThreads() { return numThreads.load(); }

private:
    struct DelayedQueueItem {
        double time;
        Action action;
    };

    void OnCreate() override;
    void OnDisable() override;
    void OnFrame() override;
    void Run(const std::vector<Action>& batch) const;
    static void RunAction(const Action& action);

    /// Whether this launch has made its loom, so that a switched-off one is not replaced.
    struct Initialized {
        bool initialized = false;
    };

    static inline std::atomic<int> numThreads{0};
    static inline Ref<QBThreadLoom> _current;

    std::mutex actionsLock_;
    std::vector<Action> _actions;
    std::vector<Action> _currentActions;
    std::mutex delayedLock_;
    std::vector<DelayedQueueItem> _delayed;
    std::vector<Action> _currentDelayed;
};

}  // namespace sdk
