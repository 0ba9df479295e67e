/*
 * Turns a press and its release into a click, animates the squeeze, and lists the buttons that can
 * be pressed now. Clicks and the list both ask the pointer what lies on top through `IsOnTopAt`,
 * so a covered button is neither clicked nor listed.
 */
#include "engine/ui/button.h"

#include <utility>

#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/scene/clock.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/placement.h"

namespace engine {
namespace {

constexpr float kHeldSqueeze = 0.92F;
constexpr float kSqueezeRate = 24;

bool IsOnTopAt(const Node& node, Vec2 screenPoint) {
    return Global<Pointer>().Pick(screenPoint).value_or(Hit{}).node.Get() == &node;
}

}  // namespace

void Button::Describe(Schema<Button>& schema) {
    schema.Optional("onClick", &Button::onClick);
}

void Button::OnRelease() {
    if (!std::exchange(held_, false)) return;
    // A finger on the rim still counts, although the button has shrunk away from it.
    const float squeeze = std::exchange(squeeze_, 1);
    const bool liftedOnIt = IsOnTopAt(GetNode(), Global<Input>().PointerPosition());
    // Hit testing scales a control by `Squeeze()`, so full size was needed only during the pick.
    // Restoring the old value lets `OnFrame` ease back without a jump.
    squeeze_ = squeeze;
    if (!liftedOnIt) return;
    Global<Buttons>().onAnyClick();
    onClick();
}

void Button::OnFrame() {
    // At 60 frames a second the factor is 24 / 60 = 0.4, so a first held frame goes from 1 to
    // 0.968.
    squeeze_ = Lerp(squeeze_, held_ ? kHeldSqueeze : 1, kSqueezeRate * Global<Clock>().realDelta);
}

void Button::OnDisable() {
    // A release that comes after this finds nothing held and doesn't click.
    held_ = false;
    squeeze_ = 1;
}

std::vector<Buttons::Pressable> Buttons::ListPressable(std::string_view name) {
    std::vector<Pressable> pressable;
    const Rect screen{Vec2(0), Vec2(Global<Screen>().size)};
    World::Current().Root().ForEachActive([&](Node& node) {
        const Ref<Button> button = name.empty() || node.Name() == name ? node.Get<Button>() : nullptr;
        const std::optional<Placement> placed = button && button->IsRunning() ? Placement::Of(node) : std::nullopt;
        if (!placed) return;
        const Vec2 centre = placed->OnScreen(placed->rect).Centre();
        if (screen.Contains(centre) && IsOnTopAt(node, centre)) pressable.push_back({button, centre});
    });
    return pressable;
}

}  // namespace engine
