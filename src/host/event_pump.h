#pragma once

#include <cstdint>
#include <map>

#include "engine/input/input.h"

union SDL_Event;

namespace host {

class Window;

/// Turns the window's events into the game's touches and keys. The mouse is a finger while its left button is held.
class EventPump {
public:
    /// A phone has no keyboard, so keys are passed on only when asked for.
    EventPump(const Window& window, bool passKeys);

    /// Takes what has happened, after waiting for something to if `wait`. False once the user has asked to quit.
    bool Pump(engine::Input& input, bool wait);

private:
    void OnMouse(const SDL_Event& event, engine::Input& input) const;
    void OnFinger(const SDL_Event& event, engine::Input& input);

    const Window& window_;
    bool passKeys_;
    /// The game's small numbers for the fingers that are down.
    std::map<std::int64_t, int> fingers_;
    int lastFinger_ = 0;
};

}  // namespace host
