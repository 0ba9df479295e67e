#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Holds the routines and delayed calls of all components. Each kind runs in the order in which it was started.
class Scheduler {
public:
    void Start(Component& owner, Routine routine);
    void CallLater(Component& owner, std::string method, float seconds);

    void RunDueCalls();
    /// Resumes the routines with this kind of wait whose wait is over.
    void Resume(Suspension::Kind kind);
    /// Frees the routines that have ended or were stopped. Never called while one runs.
    void Sweep();

private:
    struct Task {
        Ref<Component> owner;
        std::uint32_t epoch;
        Routine routine;
        Suspension suspension;
        double since = 0;
        std::uint64_t sinceFrame = 0;

        bool IsOver() const;
    };

    struct DelayedCall {
        Ref<Component> owner;
        std::string method;
        double due;
    };

    static void Run(Task& task);
    static bool WaitIsOver(Task& task);

    std::vector<std::unique_ptr<Task>> tasks_;
    std::vector<DelayedCall> calls_;
};

}  // namespace engine
