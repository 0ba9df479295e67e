#include "engine/graphics/renderer.h"

#include <array>
#include <glm/common.hpp>
#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

#include "engine/graphics/reduce.h"

namespace engine {
namespace {

constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};

/// How many texels a pixel spans, along the texture's less squeezed axis: a blinking eye should not go blurred.
float TexelsPerPixel(const Texture& texture, const Vertex& a, const Vertex& b, const Vertex& c) {
    const Vec2 size = texture.Size();
    const glm::mat2 texels((b.uv - a.uv) * size, (c.uv - a.uv) * size);
    if (glm::determinant(texels) == 0) return 1;
    const glm::mat2 texelToPixel = glm::mat2(b.position - a.position, c.position - a.position) * glm::inverse(texels);
    return 1 / std::max(glm::length(texelToPixel[0]), glm::length(texelToPixel[1]));
}

Texel Premultiplied(Color color) {
    const float alpha = Clamp01(color.a);
    return ToTexel({color.r * alpha, color.g * alpha, color.b * alpha, alpha});
}

}  // namespace

Renderer::Renderer(RenderDevice& device) : device_(device), uploader_(device) {}

void Renderer::Begin(Texture* target, Color background) {
    Flush();
    device_.SetTarget(target ? uploader_.Prepare(*target, 1).surface.get() : nullptr);
    device_.Clear(Premultiplied(background));
}

void Renderer::Draw(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    if (indices.empty()) return;
    TextureUploader::Prepared prepared;
    if (texture) {
        const auto corner = [&](std::size_t i) { return vertices[static_cast<std::size_t>(indices[i])]; };
        prepared = uploader_.Prepare(*texture, TexelsPerPixel(*texture, corner(0), corner(1), corner(2)));
    }
    // Blending is a large share of what a pixel costs without a graphics card, and backdrops need none.
    const bool blend = !prepared.opaque || std::ranges::any_of(vertices, [](const Vertex& v) { return v.color.a < 1; });
    if (prepared.surface != surface_ || blend != blend_) Flush();
    surface_ = std::move(prepared.surface);
    blend_ = blend;

    const int first = static_cast<int>(vertices_.size());
    for (const int index : indices) indices_.push_back(first + index);
    for (const Vertex& vertex : vertices) {
        vertices_.push_back({vertex.position, vertex.uv * prepared.uvScale, Premultiplied(vertex.color)});
    }
}

void Renderer::DrawQuad(Texture* texture, std::span<const Vertex, 4> corners) {
    Draw(texture, corners, kQuadIndices);
}

void Renderer::SetClip(const std::optional<Rect>& clip) {
    Flush();
    if (!clip) return device_.SetClip(std::nullopt);
    const Int2 low = glm::round(clip->min);
    const Int2 high = glm::round(clip->max);
    device_.SetClip(TexelRect{low.x, low.y, high.x, high.y});
}

void Renderer::Flush() {
    if (!indices_.empty()) device_.Draw(surface_.get(), blend_, vertices_, indices_);
    surface_.reset();
    vertices_.clear();
    indices_.clear();
}

Bitmap Renderer::ReadScreen() {
    Flush();
    device_.SetTarget(nullptr);
    return device_.Read();
}

Bitmap Renderer::ReadPixels(Texture& texture) {
    if (!texture.IsTarget()) return texture.Pixels();
    Flush();
    device_.SetTarget(uploader_.Prepare(texture, 1).surface.get());
    Bitmap pixels = device_.Read();
    device_.SetTarget(nullptr);
    Unpremultiply(pixels);
    return pixels;
}

}  // namespace engine
