/*
 * Finds what lies under the pointer and sends its press, drags and release to one node. `Dispatch`
 * picks that node when the pointer comes down and keeps it until the release. It reads the state
 * that `Input::BeginFrame` leaves, so it has to run after that.
 */
#include "engine/input/pointer.h"

#include <tuple>

#include "engine/input/input.h"

namespace engine {

HitArea::HitArea() {
    Refs<HitArea>& areas = Global<Pointer>().areas_;
    // Dead references are swept out only when the list is full, before it would grow. The others
    // keep their order, which settles ties in `Pick`.
    if (areas.size() == areas.capacity()) std::erase(areas, nullptr);
    areas.emplace_back(this);
}

std::optional<Hit> Pointer::Pick(Vec2 screenPoint) const {
    std::optional<Hit> best;
    for (const Ref<HitArea>& area : areas_) {
        if (!area || !area->IsRunning()) continue;
        std::optional<Hit> hit;
        area->Guard([&] { hit = area->HitTest(screenPoint); });
        if (hit && (!best || std::tie(hit->isWidget, hit->rank) >= std::tie(best->isWidget, best->rank))) best = hit;
    }
    return best;
}

bool Pointer::IsOverWidget(Vec2 screenPoint) const {
    const std::optional<Hit> hit = Pick(screenPoint);
    return hit && hit->isWidget;
}

void Pointer::Dispatch() {
    const Input& input = Global<Input>();
    if (input.PointerIs(TouchPhase::Began)) {
        const Hit hit = Pick(input.PointerPosition()).value_or(Hit{});
        // While input is hidden, a collider under the finger captures nothing, but a widget still
        // does.
        captured_ = hit.isWidget || !input.hidden_ ? hit.node : nullptr;
        Send(&Component::OnPress);
    }
    if (input.IsPointerDown()) Send(&Component::OnDrag);
    if (input.PointerIs(TouchPhase::Ended)) {
        Send(&Component::OnRelease);
        captured_ = nullptr;
    }
}

void Pointer::Send(void (Component::*hook)()) const {
    if (!captured_) return;
    // The size is read on each turn because a hook may add components.
    for (std::size_t i = 0; i < captured_->Components().size(); ++i) {
        Component& component = *captured_->Components()[i];
        if (component.IsRunning()) component.Guard([&] { (component.*hook)(); });
    }
}

}  // namespace engine
