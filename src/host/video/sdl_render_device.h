#pragma once

#include <memory>

#include "engine/graphics/render_device.h"

struct SDL_Renderer;

namespace host {

/// Draws with an SDL renderer, inside the game's area of its window.
class SdlRenderDevice final : public engine::RenderDevice {
public:
    explicit SdlRenderDevice(std::shared_ptr<SDL_Renderer> renderer);

    engine::Int2 ScreenSize() const override;
    std::shared_ptr<Surface> MakeSurface(engine::Int2 size, bool isTarget) override;
    void SetTarget(Surface* target) override;
    void SetClip(const std::optional<engine::TexelRect>& clip) override;
    void Clear(engine::Texel color) override;
    void Draw(Surface* surface, bool blend, std::span<const Vertex> vertices, std::span<const int> indices) override;
    engine::Bitmap Read() override;

    /// Shows the frame.
    void Present();

private:
    engine::Int2 OutputSize() const;
    /// Waits until everything asked of the driver is drawn.
    void Finish();

    std::shared_ptr<SDL_Renderer> renderer_;
    /// The driver's own call for `Finish`, where SDL draws through OpenGL.
    void (*finish_)() = nullptr;
    bool premultiplies_;  ///< SDL's own software renderer, the last resort, blends straight alpha only.
    bool onScreen_ = true;
    engine::Int2 targetSize_{};
    std::vector<Vertex> converted_;
};

}  // namespace host
