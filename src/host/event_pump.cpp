/*
 * Drains SDL's queue and turns mouse and finger events into numbered touches on the game's screen.
 * Each event is offered to the mouse path and then the finger path, and each leaves alone what
 * isn't its own. The mouse has a fixed number and needs no state, while fingers are looked up in a
 * map that lives from call to call, so a finger's press has to arrive before its moves count.
 */
#include "host/event_pump.h"

#include <SDL.h>

#include "host/video/window.h"

namespace host {
namespace {

using engine::TouchPhase;
using engine::Vec2;

// Fingers count from 1, as the counter is raised before it is used, so 0 stays free for the mouse.
constexpr int kMouseFinger = 0;

// SDL sets a high bit in the codes of keys without a character, such as the arrows. The upper
// limit keeps those out, and what passes fits a char.
bool IsPlainKeyPress(const SDL_Event& event) {
    return event.type == SDL_KEYDOWN && event.key.repeat == 0 && event.key.keysym.sym <= SDLK_z;
}

}  // namespace

EventPump::EventPump(const Window& window, bool passKeys) : window_(window), passKeys_(passKeys) {
    // Otherwise SDL reports each touch as a mouse too, and the other way round.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

bool EventPump::Pump(engine::Input& input, bool wait) {
    // Given null, SDL waits but leaves the event in the queue, so the loop below still gets it.
    if (wait) SDL_WaitEvent(nullptr);
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) return false;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.ReleaseAll();
        if (passKeys_ && IsPlainKeyPress(event)) input.ReportKey(static_cast<char>(event.key.keysym.sym));
        OnMouse(event, input);
        OnFinger(event, input);
    }
    return true;
}

void EventPump::OnMouse(const SDL_Event& event, engine::Input& input) const {
    // Points over the window's size give a fraction, the form in which SDL reports fingers: x 400
    // in a window 800 wide is 0.5.
    const auto report = [&](TouchPhase phase, int x, int y) {
        input.Report(kMouseFinger, phase, window_.ToScreen(Vec2(x, y) / window_.SizeInPoints()));
    };
    // Moves without the left button are hovering, which a finger can't do.
    if (event.type == SDL_MOUSEMOTION && (event.motion.state & SDL_BUTTON_LMASK) != 0) {
        report(TouchPhase::Held, event.motion.x, event.motion.y);
    }
    const bool isButton = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
    if (isButton && event.button.button == SDL_BUTTON_LEFT) {
        report(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended, event.button.x,
               event.button.y);
    }
}

void EventPump::OnFinger(const SDL_Event& event, engine::Input& input) {
    if (event.type != SDL_FINGERDOWN && event.type != SDL_FINGERMOTION && event.type != SDL_FINGERUP) return;
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // A touch pad moves the mouse; its fingers are not on the picture.
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;

    if (event.type == SDL_FINGERDOWN) fingers_[touch.fingerId] = ++lastFinger_;
    const auto finger = fingers_.find(touch.fingerId);
    // A finger whose press was not taken in has no number, so its moves and its release are
    // dropped.
    if (finger == fingers_.end()) return;
    TouchPhase phase = TouchPhase::Held;
    if (event.type == SDL_FINGERDOWN) phase = TouchPhase::Began;
    if (event.type == SDL_FINGERUP) phase = TouchPhase::Ended;
    input.Report(finger->second, phase, window_.ToScreen({touch.x, touch.y}));
    // Only now, because the report above still reads the number from this entry.
    if (phase == TouchPhase::Ended) fingers_.erase(finger);
}

}  // namespace host
