#pragma once

#include <functional>

#include "host/frame_pacer.h"
#include "host/input_reader.h"
#include "host/sound/sdl_sound_device.h"
#include "host/video/window.h"

namespace host {

/// Plays the running world in a window. While the window is minimised the game stands still and is silent.
class MainLoop {
public:
    MainLoop(Window& window, SdlSoundDevice& sound, bool passKeys);

    /// Calls `frame`, which advances by so many seconds and draws, until the window is closed or the game quits.
    void Run(const std::function<void(float)>& frame);

private:
    static bool IsOver();
    void Handle(const SDL_Event& event);
    void SleepWhileMinimised();

    Window& window_;
    SdlSoundDevice& sound_;
    InputReader input_;
    FramePacer pacer_;
};

}  // namespace host
