#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "engine/base/math.h"
#include "engine/graphics/bitmap.h"

namespace engine {

/// What a host supplies to draw with. All of its colours are premultiplied, and y is up in pixels and in textures.
/// Only `Renderer` calls it.
class RenderDevice {
public:
    /// Texels on the device, filtered bilinearly and clamped at the edges. It may outlive the device.
    class Surface {
    public:
        virtual ~Surface() = default;

        /// Replaces the texels from `corner` upwards and to the right.
        virtual void Write(Int2 corner, const Bitmap& texels) = 0;

        /// Counts the times its texels were replaced or drawn on, so that a picture made from unchanged ones need not
        /// be drawn again. Only the engine counts.
        std::uint64_t changes = 0;
    };

    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Texel color;
    };

    virtual ~RenderDevice() = default;

    /// The pixels that the game has to draw on, without any bars around them.
    virtual Int2 ScreenSize() const = 0;

    virtual std::shared_ptr<Surface> MakeSurface(Int2 size, bool isTarget) = 0;

    /// Sends what follows to `target`, or to the screen if that is null, with no clip.
    virtual void SetTarget(Surface* target) = 0;
    virtual void SetClip(const std::optional<TexelRect>& clip) = 0;
    virtual void Clear(Texel color) = 0;

    /// Draws triangles; plain ones if `surface` is null. Without `blend` they replace what lies beneath.
    virtual void Draw(Surface* surface, bool blend, std::span<const Vertex> vertices, std::span<const int> indices) = 0;

    /// The pixels of the current target.
    virtual Bitmap Read() = 0;
};

}  // namespace engine
