/*
 * Runs the game frame by frame: wait until the next is due, take in the events, draw, present.
 * Closing the window and quitting from within the game both end up as the world's quit request, so
 * one test ends the main loop and the minimised one alike.
 */
#include "host/main_loop.h"

#include <SDL.h>

#include "engine/scene/world.h"

namespace host {
namespace {

using engine::Global;

/// A signal does not wake SDL from its wait for an event, so the wait has to end now and then.
constexpr int kLongestWaitMilliseconds = 250;

}  // namespace

MainLoop::MainLoop(Window& window, SdlSoundDevice& sound, bool passKeys)
    : window_(window), sound_(sound), input_(window, passKeys) {}

void MainLoop::Run(const std::function<void(float)>& frame) {
    auto& screen = Global<engine::Screen>();
    screen.dotsPerInch = window_.DotsPerInch();
    while (!IsOver()) {
        const float seconds = pacer_.WaitForFrame(screen.targetFrameRate);
        // The last frame may have opened or closed a text field, and SDL has to know before its
        // events are read.
        input_.FollowTyping(Global<engine::Input>());
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
        if (window_.IsMinimised()) {
            SleepWhileMinimised();
            continue;
        }
        // Read again for each frame, after the events, because they may have resized the window.
        screen.size = window_.ScreenSize();
        frame(seconds);
        window_.Present();
    }
}

bool MainLoop::IsOver() {
    return engine::World::Current().IsQuitRequested();
}

void MainLoop::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) engine::World::Current().RequestQuit();
    input_.Read(event, Global<engine::Input>());
}

void MainLoop::SleepWhileMinimised() {
    sound_.SetPaused(true);
    while (window_.IsMinimised() && !IsOver()) {
        SDL_Event event;
        // Zero means that the time ran out without an event; the loop then looks at the quit
        // request again.
        if (SDL_WaitEventTimeout(&event, kLongestWaitMilliseconds) != 0) Handle(event);
    }
    sound_.SetPaused(false);
    // Otherwise the next frame would be handed the whole pause as its seconds.
    pacer_.Restart();
}

}  // namespace host
