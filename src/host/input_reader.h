#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "engine/input/input.h"
#include "host/video/window.h"

union SDL_Event;

namespace host {

/// Turns SDL's events into fingers and keys. The mouse is a finger while its left button is held, and a new finger
/// takes the lowest free number, so the first is always 0.
class InputReader {
public:
    /// A phone has no keyboard: keys get through only with `passKeys`.
    InputReader(const Window& window, bool passKeys) : window_(window), passKeys_(passKeys) {}

    void Read(const SDL_Event& event, engine::Input& input);
    /// Asks SDL for typed text, and a phone for its keyboard, only while the game is typing.
    void FollowTyping(const engine::Input& input);

private:
    /// SDL's numbers for a touch device and for a finger on it.
    using Source = std::pair<std::int64_t, std::int64_t>;

    void ReadMouse(const SDL_Event& event, engine::Input& input);
    void Report(Source source, engine::TouchPhase phase, engine::Vec2 fraction, engine::Input& input);
    int FreeNumber() const;

    const Window& window_;
    bool passKeys_;
    std::optional<bool> typing_;
    std::map<Source, int> fingers_;
};

}  // namespace host
