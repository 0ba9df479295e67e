#pragma once

#include <memory>
#include <optional>

#include "engine/base/math.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/renderer.h"
#include "host/video/sdl_render_device.h"

struct SDL_Window;

namespace host {

/// The game's window and the renderer that draws in it.
class Window {
public:
    struct Settings {
        std::optional<engine::Int2> size;  ///< Chosen to fit the display if absent.
        bool fullscreen = false;
        bool offscreen = false;  ///< Draws into memory and needs no display: for tests and benchmarks.
    };

    /// Throws `std::runtime_error` when there is no display or nothing to draw with.
    explicit Window(const Settings& settings);

    engine::Renderer& GetRenderer() { return renderer_; }
    void Present() { device_.Present(); }
    void SetIcon(engine::Bitmap icon);

    bool IsMinimised() const;

    /// The pixels that the game fills.
    engine::Int2 ScreenSize() const { return device_.ScreenSize(); }

    /// The size in the desktop's points, in which the mouse reports.
    engine::Vec2 SizeInPoints() const;

    /// Where on the game's screen a place in the window is, given from (0, 0), top left, to (1, 1).
    engine::Vec2 ToScreen(engine::Vec2 fraction) const;

    float DotsPerInch() const;

private:
    std::shared_ptr<SDL_Window> window_;
    SdlRenderDevice device_;
    engine::Renderer renderer_;
};

}  // namespace host
