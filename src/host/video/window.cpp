/*
 * Starts SDL's video, opens a hidden window, gives it a renderer and only then shows it; a failure
 * in the first three steps throws. Afterwards the window answers in three units: pixels for
 * drawing, points for the desktop and dots per inch. ToScreen goes through the same GameArea as
 * the render device, so places in the window line up with what is drawn there.
 */
#include "host/video/window.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "host/sdl_subsystem.h"
#include "host/video/screen_shape.h"

namespace host {
namespace {

using engine::Int2;
using engine::Vec2;

constexpr Int2 kSmallestWindow{90, 160};
constexpr float kUsualDotsPerInch = 96;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
std::string VisibleDrivers() {
    // SDL tries the names in order: with both variables set the list is "x11,wayland,kmsdrm", and
    // with neither only the console driver is left.
    std::string drivers = SDL_getenv("DISPLAY") ? "x11," : "";
    if (SDL_getenv("WAYLAND_DISPLAY")) drivers += "wayland,";
    return drivers + "kmsdrm";
}

Int2 SizeForDisplay() {
    SDL_Rect room{};
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) Fail("cannot measure the display");
    return DefaultWindowSize({room.w, room.h});
}

// Each handle keeps alive what it was made from, since textures may outlive the `Window`.
std::shared_ptr<SDL_Window> OpenWindow(const Window::Settings& settings) {
    // At default priority an environment variable of the same name still wins; an offscreen run
    // overrides even that. The hint must be set before video starts, because the driver is chosen
    // then.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, settings.offscreen ? "offscreen" : VisibleDrivers().c_str(),
                            settings.offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
    // A test must stay free to die of a signal; the game turns one into a request to quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, settings.offscreen ? "1" : "0");
    // SDL would otherwise ask an X11 window manager to suspend desktop compositing for this
    // window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    auto video = std::make_shared<SdlSubsystem>(SDL_INIT_VIDEO);
    if (!video->IsRunning()) throw std::runtime_error("no display to open a window on");

    const Int2 size = settings.size ? *settings.size : SizeForDisplay();
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window =
        SDL_CreateWindow("Lumora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window) Fail("cannot open a window");
    // The minimum never exceeds the requested size: 64 by 64 stays possible, while 540 by 960 can
    // shrink to 90 by 160.
    SDL_SetWindowMinimumSize(window, std::min(size.x, kSmallestWindow.x), std::min(size.y, kSmallestWindow.y));
    return {window, [video](SDL_Window* opened) { SDL_DestroyWindow(opened); }};
}

std::shared_ptr<SDL_Renderer> OpenRenderer(const std::shared_ptr<SDL_Window>& window, bool waitForDisplay) {
    // Offscreen runs go without vertical sync, so no refresh rate holds them back.
    SDL_Renderer* renderer = SDL_CreateRenderer(window.get(), -1, waitForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (!renderer) Fail("cannot draw in the window");
    return {renderer, [window](SDL_Renderer* opened) { SDL_DestroyRenderer(opened); }};
}

}  // namespace

// Each member is built from the one before it, so their order of declaration in the class matters.
Window::Window(const Settings& settings)
    : window_(OpenWindow(settings)), device_(OpenRenderer(window_, !settings.offscreen)), renderer_(device_) {
    // Only now: SDL may have replaced the window to suit the renderer.
    SDL_ShowWindow(window_.get());
}

void Window::SetIcon(engine::Bitmap icon) {
    constexpr int kBytes = sizeof(engine::Texel);
    // SDL expects the top row first. The bitmap is taken by value, so the flip leaves the caller's
    // alone.
    icon.FlipVertically();
    // The surface borrows the bitmap's memory, and SDL_SetWindowIcon makes its own copy, so both
    // can go when the method ends.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        icon.Texels().data(), icon.Width(), icon.Height(), 8 * kBytes, icon.Width() * kBytes, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_.get(), surface);
    SDL_FreeSurface(surface);
}

bool Window::IsMinimised() const {
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

Vec2 Window::SizeInPoints() const {
    Int2 size{};
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return size;
}

Vec2 Window::ToScreen(Vec2 fraction) const {
    Int2 pixels{};
    SDL_GetWindowSizeInPixels(window_.get(), &pixels.x, &pixels.y);
    const engine::TexelRect area = GameArea(pixels);
    // In a 1920 by 1080 window, whose area starts at x = 555, (0.5, 0.25) becomes (960, 810) and
    // then (405, 810). Places over the left bar come out negative.
    return Vec2(fraction.x, 1 - fraction.y) * Vec2(pixels) - Vec2(area.left, area.bottom);
}

float Window::DotsPerInch() const {
    float dots = 0;
    // If SDL cannot tell, `dots` stays 0 and the usual value is used.
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_.get()), &dots, nullptr, nullptr);
    return dots > 0 ? dots : kUsualDotsPerInch;
}

}  // namespace host
