/*
 * Disturbs the player's finger by turns of mishap and calm. Interfere counts secondsLeft_ down
 * and, when it runs out, begins or ends a mishap and draws the length of the next turn; as it
 * starts at 0, the first call begins one. All choices come from one seeded generator, so adding or
 * reordering a draw changes what follows.
 */
#include "autoplay/mishaps.h"

#include "engine/input/input.h"
#include "engine/ui/button.h"

namespace autoplay {
namespace {

constexpr int kSecondFinger = 1;
constexpr float kLongestMishap = 0.8F;
constexpr float kLongestCalm = 7;
constexpr float kLongFramesPerSecond = 0.2F;
constexpr float kLongestFrame = 0.6F;

}  // namespace

bool Mishaps::Interfere(Finger& finger, float seconds) {
    secondsLeft_ -= seconds;
    if (secondsLeft_ <= 0) {
        current_ ? End(finger) : Begin(finger);
        secondsLeft_ = random_.Float(0, current_ ? kLongestMishap : kLongestCalm);
    }
    return current_ && current_ != Kind::SecondFinger;
}

float Mishaps::StretchFrame(float seconds) {
    // The chance grows with the frame's length: at 60 fps it is 1 in 300 a frame, about once in
    // five seconds at any rate.
    return random_.Float(0, 1) < seconds * kLongFramesPerSecond ? random_.Float(seconds, kLongestFrame) : seconds;
}

void Mishaps::Begin(Finger& finger) {
    current_ = static_cast<Kind>(random_.Index(static_cast<std::size_t>(Kind::Count)));
    if (current_ == Kind::Lift) finger.Lift();
    // On a screen 540 wide, x falls between -540 and 1080, so the point can still land on the
    // screen.
    if (current_ == Kind::OffScreen) finger.MoveTo(AnyPoint() * 3.0F - Vec2(Global<Screen>().size));
    if (current_ == Kind::SecondFinger) Global<Input>().Report(kSecondFinger, TouchPhase::Began, AnyPoint());
    if (current_ == Kind::PressAnything) finger.Press(random_.Index(2) == 0 ? AnyButton() : AnyPoint());
    if (current_ == Kind::DoubleTap) {
        finger.Press(finger.Position());
        finger.Press(finger.Position());
    }
}

void Mishaps::End(Finger& finger) {
    if (std::exchange(current_, std::nullopt) == Kind::SecondFinger) {
        Global<Input>().Report(kSecondFinger, TouchPhase::Ended, AnyPoint());
    } else {
        finger.Lift();
    }
}

Vec2 Mishaps::AnyPoint() {
    const Vec2 size = Global<Screen>().size;
    return {random_.Float(0, size.x), random_.Float(0, size.y)};
}

Vec2 Mishaps::AnyButton() {
    const auto buttons = Buttons::ListPressable();
    return buttons.empty() ? AnyPoint() : buttons[random_.Index(buttons.size())].centre;
}

}  // namespace autoplay
