/*
 * Runs coroutines from one wait to the next, and calls methods by name once their time has come.
 * Each promise points at the suspension inside its task, so tasks live on the heap and stay put
 * while the list grows. A task that is over is merely skipped until `Sweep` frees it.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/clock.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Frame times don't add up exactly, and a wait of 30 frames must not take 31.
constexpr double kSlack = 1e-5;

}  // namespace

// The epoch is noted at the start, so raising the owner's `routineEpoch_` ends all the routines it
// had until then.
bool Scheduler::Task::IsOver() const {
    return !owner || owner->routineEpoch_ != epoch || routine.handle_.done();
}

void Scheduler::Start(Component& owner, Routine routine) {
    if (!owner.GetNode().IsActiveInScene()) {
        return LogWarning(owner.GetNode().Path() + ": a routine can't start on an inactive node");
    }
    Task& task = *tasks_.emplace_back(new Task{owner, owner.routineEpoch_, std::move(routine), {}});
    task.routine.handle_.promise().suspension = &task.suspension;
    // A new coroutine is suspended before its first line, so its own handle comes first. Later
    // each wait stores the handle of the innermost routine.
    task.suspension.at = task.routine.handle_;
    Run(task);
}

void Scheduler::Run(Task& task) {
    const Clock& clock = Global<Clock>();
    task.since = clock.now;
    task.sinceFrame = clock.frame;
    task.suspension.at.resume();
    // The promise has kept any exception, and `await_resume` throws it again inside the owner's
    // Guard.
    if (task.routine.handle_.done()) task.owner->Guard([&] { task.routine.await_resume(); });
}

bool Scheduler::WaitIsOver(Task& task) {
    const Suspension& wait = task.suspension;
    if (wait.kind != Suspension::Kind::Frame) return true;
    const Clock& clock = Global<Clock>();
    // Without the frame check, a wait of 0 seconds could end in the frame in which it began.
    if (clock.frame == task.sinceFrame || clock.now + kSlack < task.since + wait.seconds) return false;
    if (!wait.condition) return true;

    bool holds = false;
    // Clearing the owner makes the task over, so a failing condition isn't asked again.
    if (!task.owner->Guard([&] { holds = wait.condition(); })) task.owner = nullptr;
    return holds;
}

void Scheduler::Resume(Suspension::Kind kind) {
    // Routines that start meanwhile are appended and wait for the next round.
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
        Task& task = *tasks_[i];
        if (task.suspension.kind == kind && !task.IsOver() && WaitIsOver(task)) Run(task);
    }
}

void Scheduler::Sweep() {
    std::erase_if(tasks_, [](const auto& task) { return task->IsOver(); });
}

void Scheduler::CallLater(Component& owner, std::string method, float seconds) {
    calls_.push_back({owner, std::move(method), Global<Clock>().now + seconds});
}

void Scheduler::RunDueCalls() {
    const auto isDue = [now = Global<Clock>().now + kSlack](const DelayedCall& call) { return call.due <= now; };
    // The due calls leave the list before the first one runs, so a called method may use CallLater
    // freely.
    std::vector<DelayedCall> due;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(due), isDue);
    std::erase_if(calls_, isDue);
    for (const DelayedCall& call : due) {
        if (call.owner) call.owner->Call(call.method, {});
    }
}

}  // namespace engine
