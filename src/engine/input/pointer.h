#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace engine {

/// What lies under a point of the screen.
struct Hit {
    /// The node that would get the press.
    Ref<Node> node;
    /// Any widget comes before every collider.
    bool isWidget = false;
    /// Then the higher rank wins, and then the area that was made later.
    float rank = 0;
};

/// A component that can be pressed while it runs: a collider, or a canvas on behalf of its widgets.
class HitArea : public Component {
public:
    HitArea();

    virtual std::optional<Hit> HitTest(Vec2 screenPoint) const = 0;
};

/// Turns the pointer into `OnPress`, `OnDrag` and `OnRelease`. Reach it with `Global<Pointer>()`.
///
/// The pressed node gets a drag on every frame of the hold, the first included, wherever the finger goes.
class Pointer {
public:
    std::optional<Hit> Pick(Vec2 screenPoint) const;
    bool IsOverWidget(Vec2 screenPoint) const;
    /// The node that the current hold belongs to.
    Ref<Node> Captured() const { return captured_; }

    void Dispatch();

private:
    friend class HitArea;

    void Send(void (Component::*hook)()) const;

    Refs<HitArea> areas_;
    Ref<Node> captured_;
};

}  // namespace engine
