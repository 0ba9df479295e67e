#include "engine/graphics/renderer.h"

#include <array>
#include <cstring>
#include <glm/common.hpp>
#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>
#include <utility>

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

/// Compared as bytes: a picture drawn again needs the very same numbers.
template <typename T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

}  // namespace

Renderer::Renderer(RenderDevice& device) : device_(device), uploader_(device) {}

void Renderer::Begin(Texture* target, Color background) {
    Flush();
    target_ = target ? uploader_.Prepare(*target, 1).surface : nullptr;
    targetSize_ = target ? target->Size() : device_.ScreenSize();
    background_ = Premultiplied(background);
    cleared_ = false;
    clip_.reset();
}

void Renderer::Draw(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    if (indices.empty()) return;
    // The device's copy is about to change under the batches that draw from it.
    if (texture && uploader_.ChangesCopies(*texture)) Flush();
    TextureUploader::Prepared prepared;
    if (texture) {
        const auto corner = [&](std::size_t i) { return vertices[static_cast<std::size_t>(indices[i])]; };
        prepared = uploader_.Prepare(*texture, TexelsPerPixel(*texture, corner(0), corner(1), corner(2)));
    }
    // Blending is a large share of what a pixel costs without a graphics card, and backdrops need none.
    const bool blend = !prepared.opaque || std::ranges::any_of(vertices, [](const Vertex& v) { return v.color.a < 1; });
    if (!blend && Covers(vertices, indices)) {
        pending_.clear();
        vertices_.clear();
        indices_.clear();
    }
    if (prepared.surface != surface_ || blend != blend_) CloseBatch();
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
    CloseBatch();
    if (!clip) {
        clip_.reset();
        return;
    }
    const Int2 low = glm::round(clip->min);
    const Int2 high = glm::round(clip->max);
    clip_ = TexelRect{low.x, low.y, high.x, high.y};
}

void Renderer::Flush() {
    CloseBatch();
    if (cleared_ && pending_.empty()) return;
    Kept* kept = target_ ? KeptFor(*target_) : nullptr;
    if (!cleared_ && kept && HoldsPending(*kept)) {
        cleared_ = true;
        pending_.clear();
        return;
    }
    if (!cleared_) {
        device_.SetTarget(target_.get());
        deviceTarget_ = target_.get();
        deviceClip_.reset();
        device_.Clear(background_);
        if (kept) *kept = {.target = target_, .background = background_};
        cleared_ = true;
    } else if (deviceTarget_ != target_.get()) {
        SetDeviceTarget(target_.get());
    }
    DrawPending();
    if (kept) {
        // The target now holds what it held, with the pending batches drawn over it.
        kept->targetChanges = ++target_->changes;
        for (Batch& batch : pending_) {
            kept->changes.push_back(batch.surface ? batch.surface->changes : 0);
            kept->surfaces.push_back(std::exchange(batch.surface, nullptr));
            kept->batches.push_back(std::move(batch));
        }
    }
    pending_.clear();
}

Bitmap Renderer::ReadScreen() {
    Flush();
    SetDeviceTarget(nullptr);
    return device_.Read();
}

Bitmap Renderer::ReadPixels(Texture& texture) {
    if (!texture.IsTarget()) return texture.Pixels();
    Flush();
    SetDeviceTarget(uploader_.Prepare(texture, 1).surface.get());
    Bitmap pixels = device_.Read();
    SetDeviceTarget(nullptr);
    Unpremultiply(pixels);
    return pixels;
}

void Renderer::CloseBatch() {
    if (!indices_.empty()) {
        pending_.push_back({std::move(surface_), blend_, clip_, std::move(vertices_), std::move(indices_)});
    }
    surface_.reset();
    vertices_.clear();
    indices_.clear();
}

/// Whether the call is one opaque, upright quad over every pixel of the picture, which hides all drawn before it.
bool Renderer::Covers(std::span<const Vertex> vertices, std::span<const int> indices) const {
    if (clip_ || vertices.size() != 4 || !std::ranges::equal(indices, kQuadIndices)) return false;
    const Vec2 a = vertices[0].position;
    const Vec2 b = vertices[1].position;
    const Vec2 c = vertices[2].position;
    const Vec2 d = vertices[3].position;
    const bool upright = (a.y == b.y && c.y == d.y && b.x == c.x && d.x == a.x) ||
                         (a.x == b.x && c.x == d.x && b.y == c.y && d.y == a.y);
    const Vec2 low = glm::min(glm::min(a, b), glm::min(c, d));
    const Vec2 high = glm::max(glm::max(a, b), glm::max(c, d));
    return upright && low.x <= 0 && low.y <= 0 && high.x >= static_cast<float>(targetSize_.x) &&
           high.y >= static_cast<float>(targetSize_.y);
}

bool Renderer::HoldsPending(const Kept& kept) const {
    if (kept.targetChanges != target_->changes || kept.background != background_) return false;
    if (kept.batches.size() != pending_.size()) return false;
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        const Batch& now = pending_[i];
        const Batch& then = kept.batches[i];
        const std::shared_ptr<Surface> surface = kept.surfaces[i].lock();
        if (now.surface != surface || (surface && surface->changes != kept.changes[i])) return false;
        if (now.blend != then.blend || now.clip != then.clip) return false;
        if (!SameBytes(now.indices, then.indices) || !SameBytes(now.vertices, then.vertices)) return false;
    }
    return true;
}

void Renderer::SetDeviceTarget(Surface* target) {
    device_.SetTarget(target);
    deviceTarget_ = target;
    deviceClip_.reset();
}

void Renderer::DrawPending() {
    for (const Batch& batch : pending_) {
        if (batch.clip != deviceClip_) device_.SetClip(deviceClip_ = batch.clip);
        device_.Draw(batch.surface.get(), batch.blend, batch.vertices, batch.indices);
        ++drawnBatches_;
    }
}

Renderer::Kept* Renderer::KeptFor(const Surface& target) {
    std::erase_if(kept_, [](const Kept& kept) { return kept.target.expired(); });
    for (Kept& kept : kept_) {
        if (kept.target.lock().get() == &target) return &kept;
    }
    return &kept_.emplace_back(Kept{.target = target_});
}

}  // namespace engine
