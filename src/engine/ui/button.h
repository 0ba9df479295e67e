#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/signal.h"
#include "engine/ui/control.h"

namespace engine {

/// Gives way under the finger, and clicks when the finger that pressed it lifts on it.
class Button : public Control {
public:
    static void Describe(Schema<Button>& schema);

    float Squeeze() const override { return squeeze_; }

    Signal<> onClick;

private:
    void OnPress() override { held_ = true; }
    void OnRelease() override;
    void OnFrame() override;
    void OnDisable() override;

    bool held_ = false;
    float squeeze_ = 1;
};

/// What all buttons share. Reach it with `Global<Buttons>()`.
struct Buttons {
    struct Pressable {
        Ref<Button> button;
        Vec2 centre;  ///< On the screen.
    };

    /// The buttons that a finger on their centre would press now, in document order. A name keeps those whose node has
    /// it.
    static std::vector<Pressable> ListPressable(std::string_view name = {});

    /// Raised before any button's `onClick`.
    Signal<> onAnyClick;
};

}  // namespace engine
