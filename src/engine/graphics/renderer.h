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
/// Neighbouring calls with one texture become one batch. A texture shown smaller than it is gets drawn from a reduced
/// copy, so that it does not shimmer; the first triangle of a call decides which.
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

    /// The pixels of the screen. Call it before the frame is presented.
    Bitmap ReadScreen();

    /// The texels of any texture, a target too. Call it between pictures.
    Bitmap ReadPixels(Texture& texture);

    TextureUploader& Uploader() { return uploader_; }

private:
    RenderDevice& device_;
    TextureUploader uploader_;

    // The batch being gathered.
    std::shared_ptr<RenderDevice::Surface> surface_;
    bool blend_ = true;
    std::vector<RenderDevice::Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
