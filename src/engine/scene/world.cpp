/*
 * Keeps the one running world: a tree with a lasting and a scene branch, the globals, and the list
 * of components whose hooks run. Hooks walk that list in the order of adoption. What is doomed
 * meanwhile waits for `FinishFrame`, which destroys it, sweeps the routines, changes the scene if
 * asked and trims the list, in that order.
 */
#include "engine/scene/world.h"

#include "engine/base/memory.h"
#include "engine/scene/clock.h"
#include "engine/scene/loader.h"
#include "engine/scene/prefab.h"
#include "engine/scene/reader.h"
#include "engine/scene/scheduler.h"

namespace engine {
namespace {

World* current = nullptr;
std::vector<void*> globalsBySlot;
/// The owners of the globals, oldest first.
std::vector<std::pair<std::size_t, std::shared_ptr<void>>> globals;

}  // namespace

// A slot is an index that is never given back. It outlives the world, whose end only clears the
// pointer in it.
std::size_t detail::NewGlobalSlot() {
    globalsBySlot.push_back(nullptr);
    return globalsBySlot.size() - 1;
}

void* detail::FindGlobal(std::size_t slot) {
    return globalsBySlot[slot];
}

void detail::SetGlobal(std::size_t slot, std::shared_ptr<void> value) {
    if (current == nullptr) throw Fault("no world is running");
    globalsBySlot[slot] = value.get();
    // A `shared_ptr<void>` still destroys its value as the type it was made with, so one list can
    // own globals of every type.
    globals.emplace_back(slot, std::move(value));
}

void detail::ThrowMissingGlobal(const std::type_info& type) {
    throw Fault("the world was given no " + PlainName(type));
}

World::World() {
    if (current != nullptr) throw Fault("a world is running already");
    current = this;
    root_.activeInScene_ = true;
    lasting_ = root_.AddChild("");
    scene_ = root_.AddChild("");
}

World::~World() {
    // The nodes go while the globals are still there, since the end of a component may need them.
    DestroyNow(*scene_);
    DestroyNow(*lasting_);
    while (!globals.empty()) {
        // Taken out first: a destructor may look at the globals that remain.
        const auto youngest = std::move(globals.back());
        globals.pop_back();
        // `youngest` dies at the end of this round, so its own destructor already finds the slot
        // empty.
        globalsBySlot[youngest.first] = nullptr;
    }
    current = nullptr;
}

World& World::Current() {
    if (current == nullptr) throw Fault("no world is running");
    return *current;
}

void World::LoadScene(const std::string& name) {
    // Built before the old scene goes, so that the pictures which both show are not decoded again.
    std::unique_ptr<Node> next = BuildTree(Global<Assets>().ReadValue(AssetKind::Scene, name));
    next->SetName(name);
    DestroyNow(*scene_);
    // With their owners gone, the old scene's routines count as over and are freed before memory
    // is given back.
    Global<Scheduler>().Sweep();
    Prefab::ForgetOriginals();
    ReturnFreeMemory();
    // Must come before the move, which leaves `next` empty. The reference stays good because the
    // node itself doesn't move.
    scene_ = *next;
    root_.Adopt(std::move(next));
    onSceneLoaded();
}

void World::Adopt(Component& component) {
    components_.emplace_back(component);
}

void World::RunFirstFrameHooks() {
    // Those that these hooks create get theirs in this frame too.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* component = components_[i].Get();
        // `started_` is set only after the other checks pass, so a component that isn't running
        // yet keeps its turn. It is set before the hook, so a hook that fails isn't repeated.
        if (component == nullptr || !component->running_ || std::exchange(component->started_, true)) continue;
        component->Guard([component] { component->OnFirstFrame(); });
    }
}

void World::RunHooks(Component::Phase phase, void (Component::*hook)(), bool afterFirstFrameOnly) {
    // Goes by index because a hook may add components, and growth would invalidate iterators.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* component = components_[i].Get();
        if (component == nullptr || !component->running_ || (component->skipped_ & phase) != 0) continue;
        if (component->started_ || !afterFirstFrameOnly) component->Guard([&] { (component->*hook)(); });
    }
}

void World::DestroyLater(Node& node, float delay) {
    doomedNodes_.push_back({node, Global<Clock>().now + delay});
}

void World::DestroyNow(Node& node) {
    // Collected before the first one retires, so that the walk is over by the time their code can
    // touch the tree.
    Refs<Component> components;
    node.ForEach([&components](const Node& below) {
        for (const auto& component : below.Components()) components.emplace_back(*component);
    });
    for (const Ref<Component>& component : components) component->Retire();
    node.Detach();
}

void World::DestroyNow(Component& component) {
    component.Retire();
    // This destroys the component, so the caller's reference is dead afterwards.
    std::erase_if(component.GetNode().components_, [gone = &component](const auto& own) { return own.get() == gone; });
}

void World::FinishFrame() {
    // The queue is swapped out first, so whatever is doomed while these die waits for the next
    // frame.
    for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
        if (component) DestroyNow(*component);
    }
    for (const Doomed& doomed : std::exchange(doomedNodes_, {})) {
        // An ancestor earlier in the queue may have taken the node along, and a node without a
        // parent has nothing to be detached from.
        if (!doomed.node || !doomed.node->Parent()) continue;
        doomed.due <= Global<Clock>().now ? DestroyNow(*doomed.node) : doomedNodes_.push_back(doomed);
    }
    Global<Scheduler>().Sweep();
    // The request is cleared before loading, so a scene that fails to load isn't tried again every
    // frame.
    if (const auto name = std::exchange(requestedScene_, {})) LoadScene(*name);

    constexpr int kEveryPhase =
        Component::kFrame | Component::kAnimate | Component::kConstrain | Component::kAfterFrame;
    // The list holds references only: a component that skips every phase loses its place here but
    // lives on in its node.
    std::erase_if(components_, [](const Ref<Component>& c) { return !c || c->skipped_ == kEveryPhase; });
}

}  // namespace engine
