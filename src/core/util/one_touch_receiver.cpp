/*
 * Turns the pointer's state into at most one event a frame, carrying the pointer's place in the
 * world with z set to 0.
 */
#include "core/util/one_touch_receiver.h"

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/scene/schema.h"

namespace core {

void OneTouchReceiver::Describe(Schema<OneTouchReceiver>& schema) {
    schema.Optional("onlyOnHit", &OneTouchReceiver::onlyOnHit);
    schema.Optional("eventWhenTouchDown", &OneTouchReceiver::eventWhenTouchDown);
    schema.Optional("eventWhenTouchMove", &OneTouchReceiver::eventWhenTouchMove);
    schema.Optional("eventWhenTouchUp", &OneTouchReceiver::eventWhenTouchUp);
}

void OneTouchReceiver::OnFrame() {
    const Input& input = Global<Input>();
    const Vec2 screenPoint = input.PointerPosition();
    const Vec3 p(Camera::Main()->ScreenToWorld(screenPoint), 0);
    // The press is tested first, so the frame of a press raises no move event as well.
    if (input.WasPointerPressed()) {
        // The scene is searched only when the hit matters. Holding and releasing are reported
        // wherever the pointer is.
        const std::optional<Hit> hit = onlyOnHit ? Global<Pointer>().Pick(screenPoint) : std::nullopt;
        if (!onlyOnHit || (hit && hit->node.Get() == &GetNode())) eventWhenTouchDown(p);
    } else if (input.WasPointerReleased()) {
        eventWhenTouchUp(p);
    } else if (input.IsPointerHeld()) {
        eventWhenTouchMove(p);
    }
}

}  // namespace core
