#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

class Remap;

/// A named place in the scene tree. It owns its components and its children.
class Node final : public Object {
public:
    /// A dormant node: no hook runs in its tree until it is adopted by a node of the world.
    explicit Node(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// The names from the top down, for messages.
    std::string Path() const;

    // The tree.
    Ref<Node> Parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
    /// The descendant at a path of direct children, or none.
    Ref<Node> Find(std::string_view path);
    bool IsUnder(const Node& ancestor) const;
    Node& Adopt(std::unique_ptr<Node> child);
    Node& AddChild(std::string name) { return Adopt(std::make_unique<Node>(std::move(name))); }
    /// Becomes the last child of `parent`, keeping its world pose.
    void SetParent(Node& parent);
    /// A copy with the current values under `parent`. References into this tree point into the copy.
    Node& CopyTo(Node& parent) const;
    /// Ends this tree at the end of the frame in which the delay has passed.
    void Destroy(float delay = 0);

    /// Visits this node and all below it, inactive ones too, in document order. Don't re-parent meanwhile.
    template <class Visit>
    void ForEach(Visit&& visit) {
        visit(*this);
        for (const auto& child : children_) child->ForEach(visit);
    }

    /// The same, but passes over an inactive node and all below it.
    template <class Visit>
    void ForEachActive(Visit&& visit) {
        if (!active_) return;
        visit(*this);
        for (const auto& child : children_) child->ForEachActive(visit);
    }

    // Activity.
    bool IsActive() const { return active_; }
    /// Active, as are all its ancestors, in the running world.
    bool IsActiveInScene() const { return activeInScene_; }
    void SetActive(bool active);
    /// Off and on again, which starts its animations and effects anew.
    void Restart();
    /// How often it has stopped being active in the scene. A disabled component notices a restart by this.
    std::uint32_t TimesHidden() const { return timesHidden_; }

    // Space. Rotations are in degrees.
    const Pose& LocalPose() const { return pose_; }
    Vec3 LocalPosition() const { return pose_.position; }
    Vec3 LocalRotation() const { return pose_.rotation; }
    Vec3 LocalScale() const { return pose_.scale; }
    void SetLocalPose(const Pose& pose);
    void SetLocalPosition(Vec3 position) { SetLocalPose({position, pose_.rotation, pose_.scale}); }
    void SetLocalRotation(Vec3 rotation) { SetLocalPose({pose_.position, rotation, pose_.scale}); }
    void SetLocalScale(Vec3 scale) { SetLocalPose({pose_.position, pose_.rotation, scale}); }
    const Transform& ToWorld() const;
    Vec3 Position() const { return ToWorld().origin; }
    Vec3 Rotation() const;
    void SetPosition(Vec3 position);
    void SetRotation(Vec3 rotation);

    // Components. The searches include inactive nodes and this one.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    /// Adds a component, which is created at once on an active node. Needs "engine/scene/schema.h".
    template <class T>
    T& Add();
    Component& Add(const ComponentType& type);

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components_) {
            if (T* found = component->As<T>()) return found;
        }
        return nullptr;
    }

    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || parent_ == nullptr ? own : parent_->GetInParents<T>();
    }

    template <class T>
    Ref<T> GetInChildren() const {
        Ref<T> found = Get<T>();
        for (std::size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetInChildren<T>();
        return found;
    }

    template <class T>
    Refs<T> GetAllInChildren() {
        Refs<T> all;
        ForEach([&all](const Node& node) {
            if (const Ref<T> found = node.Get<T>()) all.push_back(found);
        });
        return all;
    }

    /// Calls the method on every component that describes it. "SetActive" reaches the node itself, and
    /// "Type.Method" only the components of that type.
    void Send(std::string_view method, const Value& argument);
    /// Whether `Send` would reach anything. Throws a `ContentError` when a given argument doesn't fit.
    bool Receives(std::string_view method, const Value& argument);

private:
    friend class World;

    Component& Attach(const ComponentType& type);
    std::unique_ptr<Node> Detach();
    std::unique_ptr<Node> CopyShape(Remap& remap) const;
    void RefreshActivity();
    void CollectActivityChanges(Refs<Component>& changed);
    void Invalidate();

    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Pose pose_;
    mutable Transform toWorld_;
    mutable bool toWorldIsStale_ = true;
    std::uint32_t timesHidden_ = 0;
    bool active_ = true;
    bool activeInScene_ = false;
};

/// Distance in the plane.
inline float Distance(const Node& a, const Node& b) {
    return Distance(a.Position(), b.Position());
}

/// Switches a node that may be absent.
inline void SetActiveIfSet(Ref<Node> node, bool active) {
    if (node) node->SetActive(active);
}

inline void SetAllActive(const Refs<Node>& nodes, bool active) {
    for (const Ref<Node>& node : nodes) SetActiveIfSet(node, active);
}

}  // namespace engine
