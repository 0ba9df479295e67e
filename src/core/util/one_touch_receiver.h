#pragma once

#include "engine/scene/signal.h"
#include "engine/vocabulary.h"

namespace core {

/// Carries the world point of the pointer.
using BeginEvent = Signal<Vec3>;

/// Reports the pointer's press, hold and release, at its world point under the main camera.
class OneTouchReceiver final : public Component {
public:
    static void Describe(Schema<OneTouchReceiver>& schema);

    /// A press counts only when it lands on this node.
    bool onlyOnHit = false;
    BeginEvent eventWhenTouchDown;
    BeginEvent eventWhenTouchMove;
    BeginEvent eventWhenTouchUp;
    /// From the first frame on.
    bool isEnabled = false;

private:
    void OnFirstFrame() override { isEnabled = true; }
    void OnFrame() override;
};

}  // namespace core
