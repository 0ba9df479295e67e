#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/global.h"
#include "engine/scene/node.h"
#include "engine/scene/signal.h"

namespace engine {

/// One launch of the game: the scene, the nodes that outlast it and every `Global`. There is one at a time.
class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World& Current();

    /// The lasting nodes, then the scene.
    Node& Root() { return root_; }
    /// The parent of the scene's roots, named after the scene.
    Node& Scene() { return *scene_; }
    void KeepAcrossScenes(Node& node) { node.SetParent(*lasting_); }

    /// Replaces the scene at the end of the frame.
    void RequestScene(std::string name) { requestedScene_ = std::move(name); }
    /// Replaces the scene now, outside any frame. Throws a `ContentError` when the pack has no such scene.
    void LoadScene(const std::string& name);
    /// Raised once a new scene's components have been created.
    Signal<> onSceneLoaded;

    void RequestQuit() { quitRequested_ = true; }
    bool IsQuitRequested() const { return quitRequested_; }

    // The phases that RunFrame puts in order. Each visits the components in the order of their creation.
    void RunFirstFrameHooks();
    void RunFrameHooks() { RunHooks(Component::kFrame, &Component::OnFrame, true); }
    void RunAnimation() { RunHooks(Component::kAnimate, &Component::OnAnimate, false); }
    void RunConstraints() { RunHooks(Component::kConstrain, &Component::OnConstrain, false); }
    void RunAfterFrameHooks() { RunHooks(Component::kAfterFrame, &Component::OnAfterFrame, true); }
    /// Destroys what is due, then changes the scene if that was asked for.
    void FinishFrame();

private:
    friend class Component;
    friend class Node;

    struct Doomed {
        Ref<Node> node;
        double due;
    };

    void Adopt(Component& component);
    void DestroyLater(Component& component) { doomedComponents_.emplace_back(component); }
    void DestroyLater(Node& node, float delay);
    void DestroyNow(Node& node);
    void DestroyNow(Component& component);
    void RunHooks(Component::Phase phase, void (Component::*hook)(), bool afterFirstFrameOnly);

    Node root_{""};
    Ref<Node> lasting_;
    Ref<Node> scene_;
    /// The created components that still take part in some phase.
    Refs<Component> components_;
    std::vector<Doomed> doomedNodes_;
    Refs<Component> doomedComponents_;
    std::optional<std::string> requestedScene_;
    bool quitRequested_ = false;
};

}  // namespace engine
