#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/graphics/render_device.h"
#include "engine/graphics/texture.h"
#include "engine/graphics/texture_uploader.h"

namespace engine {

/// A corner of a triangle. Its colour multiplies the texture's and is not premultiplied; uv (0, 0) is bottom left.
struct Vertex {
    Vec2 position{0.0F};
    Vec2 uv{0.0F};
    Color color;
};

/// Draws textured, coloured triangles, placed in pixels from the bottom left of the screen or of a target texture.
///
/// Calls with one texture become one batch, when they follow each other or when those between meet none of their
/// pixels. A texture shown smaller than it is gets drawn from a reduced copy, so that it does not shimmer; the first
/// triangle of a call decides which.
///
/// Batches reach the device only when the picture is finished or flushed. Whatever an opaque quad hides is left out,
/// and a target texture whose picture is the same as last time, from unchanged textures, keeps it and is not drawn
/// again.
class Renderer {
public:
    explicit Renderer(RenderDevice& device);

    Int2 ScreenSize() const { return device_.ScreenSize(); }

    /// Starts a picture on `target`, or on the screen if that is null.
    void Begin(Texture* target, Color background);

    /// Draws a triangle for every three indices; plain ones if `texture` is null.
    void Draw(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices);

    /// Draws four corners, given in order round the edge.
    void DrawQuad(Texture* texture, std::span<const Vertex, 4> corners);

    /// Confines what follows to a rectangle of pixels, or frees it.
    void SetClip(const std::optional<Rect>& clip);

    /// Hands everything drawn so far to the device.
    void Flush();

    /// How many batches have reached the device so far.
    std::size_t DrawnBatches() const { return drawnBatches_; }

    /// The pixels of the screen. Call it before the frame is presented.
    Bitmap ReadScreen();

    /// The texels of any texture, a target too. Call it between pictures.
    Bitmap ReadPixels(Texture& texture);

    TextureUploader& Uploader() { return uploader_; }

private:
    using Surface = RenderDevice::Surface;

    struct Batch {
        std::shared_ptr<Surface> surface;
        bool blend = true;
        std::optional<TexelRect> clip;
        std::vector<RenderDevice::Vertex> vertices;
        std::vector<int> indices;
        TexelRect reach;  ///< The pixels that its triangles may touch.
    };

    /// What a target texture holds: the batches drawn on it since it was cleared, and what was changed when.
    struct Kept {
        std::weak_ptr<Surface> target;
        Texel background;
        std::uint64_t targetChanges = 0;
        std::vector<Batch> batches;
        std::vector<std::weak_ptr<Surface>> surfaces;
        std::vector<std::uint64_t> changes;
    };

    void CloseBatch();
    Batch* JoinableBatch(const std::shared_ptr<Surface>& surface, bool blend, const TexelRect& reach);
    std::optional<TexelRect> HiddenBy(std::span<const Vertex> vertices, std::span<const int> indices) const;
    void Hide(const TexelRect& hidden);
    void HideUnderCore(const Texture& texture, const TexelRect& core, std::span<const Vertex> vertices,
                       std::span<const int> indices);
    TexelRect Picture() const { return {0, 0, targetSize_.x, targetSize_.y}; }
    /// Whether the target already holds the picture that the pending batches would draw.
    bool HoldsPending(const Kept& kept) const;
    void SetDeviceTarget(Surface* target);
    void DrawPending();
    Kept* KeptFor(const Surface& target);

    RenderDevice& device_;
    TextureUploader uploader_;

    // The picture being drawn, and its batches that have not reached the device.
    std::shared_ptr<Surface> target_;
    Int2 targetSize_{0};
    Texel background_;
    bool cleared_ = true;  ///< Nothing is owed to the device but the pending batches.
    std::optional<TexelRect> clip_;
    std::vector<Batch> pending_;

    // The batch being gathered.
    Batch open_;

    // What the device was last told.
    Surface* deviceTarget_ = nullptr;
    std::optional<TexelRect> deviceClip_;

    std::vector<Kept> kept_;
    std::size_t drawnBatches_ = 0;
};

}  // namespace engine
