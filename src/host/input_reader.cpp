/*
 * Sorts SDL's events into touches, typed text and key presses for the game. Mouse and fingers meet
 * in Report, which decides by the map of held fingers whether an event counts. A press on the
 * picture makes an entry, moves and the release need one, and the release or a loss of focus
 * removes it. Text input is switched separately by FollowTyping, which has to be called regularly
 * to keep up with the game.
 */
#include "host/input_reader.h"

#include <SDL.h>

#include <ranges>

namespace host {
namespace {

using engine::TouchPhase;
using engine::Vec2;

// Whatever is neither a press nor a release counts as held, which leaves the two motion events.
TouchPhase PhaseOf(Uint32 type) {
    if (type == SDL_FINGERDOWN || type == SDL_MOUSEBUTTONDOWN) return TouchPhase::Began;
    if (type == SDL_FINGERUP || type == SDL_MOUSEBUTTONUP) return TouchPhase::Ended;
    return TouchPhase::Held;
}

/// A touch pad moves the mouse; its fingers are not on the picture.
bool IsTouchPad(SDL_TouchID device) {
    // Only the two indirect kinds are turned away, so a device whose kind SDL can't tell is still
    // read as a screen.
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(device);
    return type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

// Printable ASCII only, so the cast to char in Read loses nothing.
bool IsCharacter(SDL_Keycode key) {
    return key >= ' ' && key <= '~';
}

}  // namespace

void InputReader::Read(const SDL_Event& event, engine::Input& input) {
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL can echo the mouse as a finger, and a finger as the mouse. Neither echo counts.
            const SDL_TouchFingerEvent& touch = event.tfinger;
            if (touch.touchId == SDL_MOUSE_TOUCHID || IsTouchPad(touch.touchId)) break;
            // The device is part of the key, so equal finger numbers on two devices stay apart.
            Report({touch.touchId, touch.fingerId}, PhaseOf(event.type), {touch.x, touch.y}, input);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONUP:
            ReadMouse(event, input);
            break;
        case SDL_TEXTINPUT:
            if (input.IsTyping()) input.ReportTyped(event.text.text);
            break;
        case SDL_KEYDOWN:
            // Backspace produces no text event, so it is taken from the key itself. Repeats are
            // let through here, and holding it down goes on erasing.
            if (input.IsTyping() && event.key.keysym.sym == SDLK_BACKSPACE) {
                input.ReportTyped(std::string_view(&engine::Input::kErase, 1));
            } else if (passKeys_ && event.key.repeat == 0 && IsCharacter(event.key.keysym.sym)) {
                input.ReportKey(static_cast<char>(event.key.keysym.sym));
            }
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                // Forgotten together with the release, so a finger that is still down does nothing
                // more until it is pressed again.
                fingers_.clear();
                input.ReleaseAll();
            }
            break;
        default:
            break;
    }
}

void InputReader::FollowTyping(const engine::Input& input) {
    // The optional starts empty and so equals neither true nor false: the first call always tells
    // SDL which it is.
    if (typing_ == input.IsTyping()) return;
    typing_ = input.IsTyping();
    if (*typing_) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void InputReader::ReadMouse(const SDL_Event& event, engine::Input& input) {
    const bool moved = event.type == SDL_MOUSEMOTION;
    if ((moved ? event.motion.which : event.button.which) == SDL_TOUCH_MOUSEID) return;
    if (!moved && event.button.button != SDL_BUTTON_LEFT) return;
    const Vec2 point = moved ? Vec2(event.motion.x, event.motion.y) : Vec2(event.button.x, event.button.y);
    // Real fingers never carry this device number, as Read turns it away, so the mouse can't clash
    // with one.
    Report({SDL_MOUSE_TOUCHID, 0}, PhaseOf(event.type), point / window_.SizeInPoints(), input);
}

// A press off the picture gets no entry, so its whole drag is ignored, as is a mouse that moves
// with no button held. A drag that began on the picture goes on being reported when it leaves it.
void InputReader::Report(Source source, TouchPhase phase, Vec2 fraction, engine::Input& input) {
    const Vec2 position = window_.ToScreen(fraction);
    // A press on the bars beside the picture would reach things that can't be seen.
    if (phase == TouchPhase::Began && engine::Rect{{}, window_.ScreenSize()}.Contains(position)) {
        fingers_.try_emplace(source, FreeNumber());
    }
    const auto finger = fingers_.find(source);
    if (finger == fingers_.end()) return;
    input.Report(finger->second, phase, position);
    if (phase == TouchPhase::Ended) fingers_.erase(finger);
}

// With 0, 1 and 2 down and 1 lifted, the next finger gets 1. The search ends at the latest at the
// count of held fingers.
int InputReader::FreeNumber() const {
    const auto taken = std::views::values(fingers_);
    int number = 0;
    while (std::ranges::find(taken, number) != taken.end()) ++number;
    return number;
}

}  // namespace host
