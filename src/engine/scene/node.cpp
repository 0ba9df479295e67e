/*
 * Keeps the scene tree: finding, moving and copying nodes, switching them on and off, and passing
 * named calls to their components. Moving and copying both end in `Adopt`, which refreshes
 * activity only once the node has its new parent. An activity change first settles the flags of
 * the whole subtree, then lets the affected components run their hooks.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/scene/reader.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr std::string_view kSetActive = "SetActive";

/// A method as a call names it: "Play" for every component that describes it, "XTweener.SetActive" for those of
/// one type only, which is how a component's own method of a node's name is reached.
struct CalledMethod {
    // "XTweener.SetActive" gives the type "XTweener" and the name "SetActive"; "Play" gives an
    // empty type. Both parts are views into the caller's text, which must outlive the result.
    static CalledMethod Of(std::string_view written) {
        const std::size_t dot = written.find('.');
        if (dot == std::string_view::npos) return {{}, written};
        return {written.substr(0, dot), written.substr(dot + 1)};
    }

    bool ReachesNode() const { return type.empty() && name == kSetActive; }

    bool Reaches(const Component& component) const {
        return (type.empty() || component.Type().name == type) &&
               component.Type().description.FindMethod(name) != nullptr;
    }

    std::string_view type;
    std::string_view name;
};

}  // namespace

std::string Node::Path() const {
    // An unnamed parent ends the path: "Play" under "Menu" under an unnamed root gives
    // "Menu/Play".
    return parent_ == nullptr || parent_->name_.empty() ? name_ : parent_->Path() + "/" + name_;
}

Ref<Node> Node::Find(std::string_view path) {
    const std::size_t slash = path.find('/');
    for (const auto& child : children_) {
        if (child->name_ != path.substr(0, slash)) continue;
        // The first child of that name decides. If the rest of the path isn't below it, a later
        // sibling of the same name isn't tried.
        return slash == std::string_view::npos ? Ref(*child) : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

bool Node::IsUnder(const Node& ancestor) const {
    return parent_ != nullptr && (parent_ == &ancestor || parent_->IsUnder(ancestor));
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    Node& adopted = *children_.emplace_back(std::move(child));
    adopted.parent_ = this;
    adopted.Invalidate();
    // Comes last because it may run hooks, which can already ask for the parent and the world
    // position.
    adopted.RefreshActivity();
    return adopted;
}

// Needs a parent. Activity flags stay as they were, so a move between two active parents runs no
// hooks when `Adopt` compares them.
std::unique_ptr<Node> Node::Detach() {
    auto& siblings = std::exchange(parent_, nullptr)->children_;
    const auto place = std::find_if(siblings.begin(), siblings.end(), [this](auto& s) { return s.get() == this; });
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Node::SetParent(Node& parent) {
    if (&parent == parent_) return;
    // A node without a parent can't be moved, and going under itself or its own descendant would
    // make a cycle.
    if (parent_ == nullptr || &parent == this || parent.IsUnder(*this)) {
        throw Fault(Path() + " can't be put under " + parent.Path());
    }
    if (const auto toParent = parent.ToWorld().Inverse()) {
        // Worked out before detaching, while `ToWorld` still goes through the old parent. With
        // plain offsets, a node at x = 5 moved under a parent at x = 3 gets the local x = 2. If
        // the new parent has no inverse, the local pose is kept instead.
        const Transform local = *toParent * ToWorld();
        pose_ = local.ToPose().value_or(Pose{local.origin, pose_.rotation, pose_.scale});
    }
    parent.Adopt(Detach());
}

std::unique_ptr<Node> Node::CopyShape(Remap& remap) const {
    auto copy = std::make_unique<Node>(name_);
    copy->pose_ = pose_;
    copy->active_ = active_;
    remap.Add(*this, *copy);
    // `Attach` rather than `Add`, so that no component is refreshed before its fields are copied.
    for (const auto& component : components_) remap.Add(*component, copy->Attach(component->Type()));
    for (const auto& child : children_) copy->Adopt(child->CopyShape(remap));
    return copy;
}

Node& Node::CopyTo(Node& parent) const {
    Remap remap;
    std::unique_ptr<Node> copy = CopyShape(remap);
    // A second pass, since a field may refer to a node or component that comes later in the tree
    // and its twin must already be in `remap`.
    const_cast<Node*>(this)->ForEach([&remap](const Node& original) {
        for (const auto& component : original.components_) {
            Component* twin = remap(component.get());
            twin->enabled_ = component->enabled_;
            component->Type().description.Copy(twin, component.get(), remap);
        }
    });
    // Only now can hooks run, with each twin's fields in place.
    return parent.Adopt(std::move(copy));
}

void Node::Destroy(float delay) {
    World::Current().DestroyLater(*this, delay);
}

void Node::SetActive(bool active) {
    active_ = active;
    RefreshActivity();
}

void Node::Restart() {
    SetActive(false);
    SetActive(true);
}

void Node::RefreshActivity() {
    // Every flag is settled before the first hook runs, since hooks switch and move nodes themselves.
    Refs<Component> changed;
    CollectActivityChanges(changed);
    for (const Ref<Component>& component : changed) component->Refresh();
}

void Node::CollectActivityChanges(Refs<Component>& changed) {
    const bool active = active_ && parent_ != nullptr && parent_->activeInScene_;
    // Nothing below can have changed either, as the children's flags depend on this one. A child
    // switched off itself stops the walk in the same way when its parent is shown.
    if (active == activeInScene_) return;
    activeInScene_ = active;
    if (!activeInScene_) ++timesHidden_;
    for (const auto& component : components_) {
        if (!active) component->StopRoutines();
        changed.emplace_back(*component);
    }
    for (const auto& child : children_) child->CollectActivityChanges(changed);
}

Component& Node::Attach(const ComponentType& type) {
    Component& component = *components_.emplace_back(type.make());
    component.node_ = this;
    component.type_ = &type;
    component.typeNumber_ = type.number;
    return component;
}

Component& Node::Add(const ComponentType& type) {
    Component& component = Attach(type);
    component.Refresh();
    return component;
}

void Node::Send(std::string_view method, const Value& argument) {
    const CalledMethod called = CalledMethod::Of(method);
    if (called.ReachesNode()) return SetActive(argument.AsBool());
    // Goes by index up to the starting count, because a called method may add components and so
    // move the vector's storage; the added ones aren't called.
    for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
        Component& component = *components_[i];
        if (called.Reaches(component)) component.Call(called.name, argument);
    }
}

bool Node::Receives(std::string_view method, const Value& argument) {
    const CalledMethod called = CalledMethod::Of(method);
    if (called.ReachesNode()) {
        // Called only for its failure when the argument isn't a boolean. A null argument stands
        // for none given and isn't checked.
        if (!argument.IsNull()) argument.AsBool();
        return true;
    }
    bool received = false;
    Reader reader(*this);
    for (const auto& component : components_) {
        if (!called.Reaches(*component)) continue;
        if (!argument.IsNull()) component->Type().description.FindMethod(called.name)->CheckArgument(argument, reader);
        // The loop goes on after a match, so that the argument is checked against every component
        // it would reach.
        received = true;
    }
    return received;
}

}  // namespace engine
