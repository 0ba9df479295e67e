/*
 * Takes a component through its life: created once, enabled and disabled as often as needed, then
 * retired. `Refresh` works out from the flags and the node whether the component should run, and
 * calls a hook only when that changes. Hooks and methods called by name run inside `Guard`.
 */
#include "engine/scene/component.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (created_) Refresh();
}

void Component::Destroy() {
    World::Current().DestroyLater(*this);
}

void Component::Start(Routine routine) {
    Global<Scheduler>().Start(*this, std::move(routine));
}

void Component::CallLater(std::string method, float seconds) {
    Global<Scheduler>().CallLater(*this, std::move(method), seconds);
}

void Component::Call(std::string_view method, const Value& argument) {
    const MethodInfo* found = type_->description.FindMethod(method);
    if (found == nullptr) return ReportFault(fmt::format("there is no method '{}'", method));
    Reader reader(*node_);
    Guard([&] { found->Call(*this, argument, reader); });
}

void Component::Refresh() {
    if (!created_ && !retired_ && node_->IsActiveInScene()) {
        created_ = true;
        World::Current().Adopt(*this);
        Guard([this] { OnCreate(); });
    }
    // Worked out after `OnCreate`, which may itself have disabled the component.
    const bool shouldRun = enabled_ && !retired_ && node_->IsActiveInScene();
    if (shouldRun == running_) return;
    // Set before the hook runs, so that a component that disables itself in `OnEnable` gets its
    // `OnDisable`.
    running_ = shouldRun;
    Guard([this] { running_ ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
    // Marking it first makes `Refresh` stop a running component, so `OnDisable` comes before
    // `OnDestroy`, and keeps one that was never created from being created now.
    if (std::exchange(retired_, true)) return;
    Refresh();
    if (created_) Guard([this] { OnDestroy(); });
}

void Component::ReportFault(std::string_view reason) const {
    Log(LogLevel::Fault, fmt::format("{} ({}): {}", node_->Path(), type_->name, reason));
}

}  // namespace engine
