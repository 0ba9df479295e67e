#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/value.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class ContentCheck;
class Node;
struct ComponentType;
template <class T>
class Schema;

/// A behaviour on a node, which owns it. See docs/architecture.md for when each hook runs.
///
/// The hooks are private because the defaults are not to be called: a per-frame default takes the component off that
/// phase's round.
class Component : public Object {
public:
    /// Declares the fields that content sets and the methods that it may call by name. Copying a node copies these
    /// fields and no others.
    static void Describe(Schema<Component>& /*schema*/) {}

    Node& GetNode() const { return *node_; }
    const ComponentType& Type() const { return *type_; }

    /// This component if it is a `T`, else null.
    template <class T>
    T* As() {
        // Most casts fail, and a failing one is slow, so each pair of types fails only once.
        static std::vector<bool> ruledOut;
        if (typeNumber_ >= ruledOut.size()) ruledOut.resize(typeNumber_ + 1);
        if (ruledOut[typeNumber_]) return nullptr;
        T* found = dynamic_cast<T*>(this);
        ruledOut[typeNumber_] = found == nullptr;
        return found;
    }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on a node that is active in the scene.
    bool IsRunning() const { return running_; }
    /// Takes this component off its node at the end of the frame.
    void Destroy();

    /// Runs the routine up to its first wait. It ends when the node is deactivated or destroyed.
    void Start(Routine routine);
    void StopRoutines() { ++routineEpoch_; }
    /// Calls a described method after a delay, even if the node is inactive by then.
    void CallLater(std::string method, float seconds);
    /// Calls a described method now.
    void Call(std::string_view method, const Value& argument);

    /// Runs `work` as one hook of this component: a failure abandons it, is logged as a fault and gives false.
    template <class Work>
    bool Guard(Work&& work) const {
        try {
            work();
            return true;
        } catch (const std::exception& failure) {
            ReportFault(failure.what());
            return false;
        }
    }

    /// Run by the baker with every field set and no hook run: reports what the fields' types can't express.
    virtual void Check(ContentCheck& /*check*/) const {}

private:
    friend class Node;
    friend class Pointer;
    friend class Scheduler;
    friend class World;

    enum Phase : std::uint8_t { kFrame = 1, kAnimate = 2, kConstrain = 4, kAfterFrame = 8 };

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame() { skipped_ |= kFrame; }
    virtual void OnAnimate() { skipped_ |= kAnimate; }
    virtual void OnConstrain() { skipped_ |= kConstrain; }
    virtual void OnAfterFrame() { skipped_ |= kAfterFrame; }
    virtual void OnDisable() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}

    virtual void OnPress() {}
    virtual void OnDrag() {}
    virtual void OnRelease() {}

    /// Runs the hooks that a change of the node's activity or of `enabled_` calls for.
    void Refresh();
    void Retire();
    void ReportFault(std::string_view reason) const;

    Node* node_ = nullptr;
    const ComponentType* type_ = nullptr;
    std::uint32_t typeNumber_ = 0;
    std::uint32_t routineEpoch_ = 0;
    std::uint8_t skipped_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool retired_ = false;
};

}  // namespace engine
