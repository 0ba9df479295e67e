/*
 * Carries the engine's drawing over to an SDL renderer, into either a texture or the game's part
 * of the window. SetTarget comes first: the `onScreen_` and `targetSize_` it records steer the
 * flips in SetClip and Draw, the bars in Clear and the size of what Read returns. The engine
 * counts rows from the bottom and SDL's screen from the top, so only drawing on the screen is
 * flipped. Colours arrive with premultiplied alpha and are turned back to straight alpha where the
 * renderer refuses the matching blend mode.
 */
#include "host/video/sdl_render_device.h"

#include <SDL.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/graphics/reduce.h"
#include "host/video/screen_shape.h"

namespace host {
namespace {

using engine::Bitmap;
using engine::Int2;
using engine::Texel;
using engine::TexelRect;

constexpr SDL_Color kBarColor{58, 32, 48, 255};

// The result is source + destination * (1 - source alpha), with the source colour already scaled
// by its alpha. Half-transparent white is stored as (128, 128, 128, 128) and adds 128 to black.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Passes `bottom` on as SDL's y, which fits textures as they stand; for the screen, SetClip
// replaces it.
SDL_Rect ToSdl(const TexelRect& rect) {
    return {rect.left, rect.bottom, rect.Width(), rect.Height()};
}

int Pitch(const Bitmap& bitmap) {
    return bitmap.Width() * static_cast<int>(sizeof(Texel));
}

/// SDL's first row holds our bottom one, so texture coordinates need no flip, and neither does drawing into one.
class SdlSurface final : public engine::RenderDevice::Surface {
public:
    SdlSurface(std::shared_ptr<SDL_Renderer> renderer, Int2 size, int access, bool premultiplied)
        : renderer_(std::move(renderer)),
          texture_(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, access, size.x, size.y),
                   SDL_DestroyTexture),
          premultiplied_(premultiplied) {
        if (!texture_) throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
        SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
    }

    // Null stands for the screen in SetTarget and for untextured geometry in Draw. The cast relies
    // on the surface having come from MakeSurface.
    static SDL_Texture* TextureOf(Surface* surface) {
        return surface ? static_cast<SdlSurface*>(surface)->texture_.get() : nullptr;
    }

    void Write(Int2 corner, const Bitmap& texels) override {
        if (premultiplied_) return Update(corner, texels);
        Bitmap straight = texels;
        engine::Unpremultiply(straight);
        Update(corner, straight);
    }

private:
    void Update(Int2 corner, const Bitmap& texels) {
        const SDL_Rect area{corner.x, corner.y, texels.Width(), texels.Height()};
        SDL_UpdateTexture(texture_.get(), &area, texels.Texels().data(), Pitch(texels));
    }

    // Declared before the texture so that it is released after it: a texture has to be destroyed
    // while its renderer still exists.
    std::shared_ptr<SDL_Renderer> renderer_;
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> texture_;
    bool premultiplied_;
};

}  // namespace

// SDL rejects a blend mode that the renderer cannot do, so setting it once doubles as the test for
// premultiplied drawing.
SdlRenderDevice::SdlRenderDevice(std::shared_ptr<SDL_Renderer> renderer)
    : renderer_(std::move(renderer)),
      premultiplies_(SDL_SetRenderDrawBlendMode(renderer_.get(), PremultipliedBlend()) == 0) {
    SDL_RendererInfo info{};
    // The prefix also matches SDL's OpenGL ES renderers. With other renderers `finish_` stays null
    // and Finish does nothing.
    if (SDL_GetRendererInfo(renderer_.get(), &info) == 0 && std::string_view(info.name).starts_with("opengl")) {
        finish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    }
}

Int2 SdlRenderDevice::ScreenSize() const {
    const TexelRect area = GameArea(OutputSize());
    return {area.Width(), area.Height()};
}

std::shared_ptr<engine::RenderDevice::Surface> SdlRenderDevice::MakeSurface(Int2 size, bool isTarget) {
    const int access = isTarget ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
    auto surface = std::make_shared<SdlSurface>(renderer_, size, access, premultiplies_);
    // SDL leaves the contents of a new texture undefined, so a target is filled once before
    // anything draws over it.
    if (isTarget) surface->Write({0, 0}, Bitmap(size.x, size.y));
    return surface;
}

// A software rasteriser keeps the pictures that a drawing read until it reuses that drawing's memory, and it reuses the
// first that is done. The screen, begun while a target is still being drawn, would take a second one, which then kept
// the pictures of the last frame that drew into a target, freed ones too, for as long as two were not needed at once:
// 7 MB, for most of a level, in the tour of the levels. With the target finished first, the screen reuses its
// memory.
void SdlRenderDevice::SetTarget(Surface* target) {
    SDL_Texture* texture = SdlSurface::TextureOf(target);
    // `onScreen_` still describes the previous target here, so the wait happens only on the step
    // from a texture to the screen. It must run before the flag is updated.
    if (!texture && !onScreen_) Finish();
    SDL_SetRenderTarget(renderer_.get(), texture);
    onScreen_ = texture == nullptr;
    if (onScreen_) {
        // The area is measured afresh, so a resized window takes effect with the next switch to
        // the screen. From here on SDL counts drawing coordinates from the viewport's corner.
        const SDL_Rect area = ToSdl(GameArea(OutputSize()));
        SDL_RenderSetViewport(renderer_.get(), &area);
        targetSize_ = {area.w, area.h};
    } else {
        SDL_QueryTexture(texture, nullptr, nullptr, &targetSize_.x, &targetSize_.y);
    }
    // A clip does not survive a change of target and has to be set again afterwards. This comes
    // last because SetClip reads the two fields updated above.
    SetClip(std::nullopt);
}

void SdlRenderDevice::SetClip(const std::optional<TexelRect>& clip) {
    SDL_Rect area = ToSdl(clip.value_or(TexelRect{}));
    // SDL wants the distance from the top: in an area 1000 high, a clip from 100 to 300 starts at
    // y = 700 and keeps its height of 200.
    if (clip && onScreen_) area.y = targetSize_.y - clip->top;
    SDL_RenderSetClipRect(renderer_.get(), clip ? &area : nullptr);
}

void SdlRenderDevice::Clear(Texel color) {
    SDL_Renderer* renderer = renderer_.get();
    // SDL_RenderClear ignores the viewport and paints the whole window, so with bars it lays down
    // their colour and a fill, which keeps to the viewport, then paints the game's area.
    const bool hasBars = onScreen_ && targetSize_ != OutputSize();
    if (hasBars) {
        SDL_SetRenderDrawColor(renderer, kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
        SDL_RenderClear(renderer);
    }
    // The fill obeys the blend mode, and a translucent colour must replace what is there, not mix
    // with it.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    if (hasBars) {
        SDL_RenderFillRect(renderer, nullptr);
    } else {
        SDL_RenderClear(renderer);
    }
}

void SdlRenderDevice::Draw(Surface* surface, bool blend, std::span<const Vertex> vertices,
                           std::span<const int> indices) {
    // Changes are made in a copy, held as a member so that its memory serves later draws. At least
    // one vertex is required, since the pointers below start from the first.
    converted_.assign(vertices.begin(), vertices.end());
    for (Vertex& vertex : converted_) {
        if (onScreen_) vertex.position.y = static_cast<float>(targetSize_.y) - vertex.position.y;
        if (!premultiplies_) vertex.color = engine::Unpremultiplied(vertex.color);
    }
    SDL_BlendMode mode = premultiplies_ ? PremultipliedBlend() : SDL_BLENDMODE_BLEND;
    if (!blend) mode = SDL_BLENDMODE_NONE;
    SDL_Texture* texture = SdlSurface::TextureOf(surface);
    // SDL takes the blend mode from the texture when there is one, and from the renderer
    // otherwise.
    if (texture) {
        SDL_SetTextureBlendMode(texture, mode);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_.get(), mode);
    }
    const Vertex& first = converted_.front();
    constexpr int kStride = sizeof(Vertex);
    // Position, colour and texture coordinates are read from one interleaved array, each stepping
    // by a whole Vertex. Texel must therefore keep the byte layout of SDL_Color.
    SDL_RenderGeometryRaw(renderer_.get(), texture, &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                          static_cast<int>(converted_.size()), indices.data(), static_cast<int>(indices.size()),
                          sizeof(int));
}

Bitmap SdlRenderDevice::Read() {
    Bitmap pixels(targetSize_.x, targetSize_.y);
    // Without a rectangle SDL reads the viewport, which on the screen leaves out the bars and
    // matches `targetSize_`.
    SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.Texels().data(), Pitch(pixels));
    if (onScreen_) pixels.FlipVertically();
    return pixels;
}

void SdlRenderDevice::Finish() {
    if (!finish_) return;
    // SDL batches its commands, so they must reach the driver first; `finish_` waits only for what
    // the driver has been given.
    SDL_RenderFlush(renderer_.get());
    finish_();
}

void SdlRenderDevice::Present() {
    SDL_RenderPresent(renderer_.get());
}

Int2 SdlRenderDevice::OutputSize() const {
    Int2 size{};
    SDL_GetWindowSizeInPixels(SDL_RenderGetWindow(renderer_.get()), &size.x, &size.y);
    return size;
}

}  // namespace host
