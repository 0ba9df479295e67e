#include "engine/graphics/renderer.h"

#include <array>
#include <cstring>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>
#include <glm/vector_relational.hpp>
#include <utility>

#include "engine/graphics/reduce.h"

namespace engine {
namespace {

constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};

/// Cutting a batch round what hides it costs it more draws, which pays only when a good many of its pixels go.
constexpr int kPixelsWorthCutting = 128 * 128;

int Area(const TexelRect& rect) {
    return rect.Empty() ? 0 : rect.Width() * rect.Height();
}

/// How far from a point of a picture, in its own texels, filtering the smallest copy may reach: a texel either way, of
/// eight.
constexpr float kSampledBeyond = 16;

/// A batch may move in front of this many others that it does not overlap, to join one that draws alike.
constexpr int kMostBatchesPassed = 32;

/// The pixels that the triangles may touch: all those that a box round the corners meets.
TexelRect Reach(const auto& vertices) {
    Vec2 low = vertices.front().position;
    Vec2 high = low;
    for (const auto& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    const Int2 first = glm::floor(low);
    const Int2 last = glm::ceil(high);
    return {first.x, first.y, last.x, last.y};
}

/// How far inside a quad's edges a pixel's centre has to be for it to be surely drawn: further than a device's
/// snapping of the corners to its grid, a thirty-second of a pixel at the coarsest, may move them.
constexpr float kEdgeSlack = 1.0F / 8;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Whether the corners, in order, turn the same way all round, and `point` lies inside them by the slack at least.
bool IsInside(const std::array<Vec2, 4>& corners, Vec2 point) {
    const auto edge = [&](std::size_t i) { return corners[(i + 1) % corners.size()] - corners[i % corners.size()]; };
    const float turn = Cross(edge(0), edge(1)) > 0 ? 1.0F : -1.0F;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        if (turn * Cross(edge(i), edge(i + 1)) <= 0) return false;
        if (turn * Cross(edge(i), point - corners[i]) < kEdgeSlack * glm::length(edge(i))) return false;
    }
    return true;
}

/// What is left of `area` round `hole`, which lies inside it, as bands below and above and pieces left and right.
std::array<TexelRect, 4> Around(const TexelRect& area, const TexelRect& hole) {
    return {{{area.left, area.bottom, area.right, hole.bottom},
             {area.left, hole.top, area.right, area.top},
             {area.left, hole.bottom, hole.left, hole.top},
             {hole.right, hole.bottom, area.right, hole.top}}};
}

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
    const bool faded = std::ranges::any_of(vertices, [](const Vertex& v) { return v.color.a < 1; });
    const bool blend = !prepared.opaque || faded;
    if (!blend) {
        if (const std::optional<TexelRect> hidden = HiddenBy(vertices, indices)) Hide(*hidden);
    } else if (texture && !faded && !prepared.opaqueCore.Empty()) {
        HideUnderCore(*texture, prepared.opaqueCore, vertices, indices);
    }
    const TexelRect reach = Reach(vertices);
    Batch* batch = &open_;
    if (prepared.surface != open_.surface || blend != open_.blend) {
        CloseBatch();
        batch = JoinableBatch(prepared.surface, blend, reach);
        if (!batch) batch = &open_;
    }
    batch->surface = std::move(prepared.surface);
    batch->blend = blend;
    batch->clip = clip_;
    batch->reach = batch->reach.Union(reach);
    const int first = static_cast<int>(batch->vertices.size());
    for (const int index : indices) batch->indices.push_back(first + index);
    for (const Vertex& vertex : vertices) {
        batch->vertices.push_back({vertex.position, vertex.uv * prepared.uvScale, Premultiplied(vertex.color)});
    }
}

/// An earlier batch that draws from the same copy in the same way, if the call meets none of those after it: pixels
/// that no two of them share come out the same in any order, and every texture switched to costs the device dearly.
Renderer::Batch* Renderer::JoinableBatch(const std::shared_ptr<Surface>& surface, bool blend, const TexelRect& reach) {
    const auto passable = std::min(pending_.size(), static_cast<std::size_t>(kMostBatchesPassed));
    for (auto batch = pending_.rbegin(); batch != pending_.rbegin() + static_cast<std::ptrdiff_t>(passable); ++batch) {
        if (batch->surface == surface && batch->blend == blend && batch->clip == clip_) return &*batch;
        if (!batch->reach.Intersection(reach).Empty()) return nullptr;
    }
    return nullptr;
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
    if (!open_.indices.empty()) pending_.push_back(std::move(open_));
    open_ = {};
}

/// The pixels that the call surely paints over if it is one opaque quad: a box of those whose centres lie inside it.
std::optional<TexelRect> Renderer::HiddenBy(std::span<const Vertex> vertices, std::span<const int> indices) const {
    if (vertices.size() != 4 || !std::ranges::equal(indices, kQuadIndices)) return std::nullopt;
    std::array<Vec2, 4> corners{};
    std::ranges::transform(vertices, corners.begin(), &Vertex::position);
    // Between the second and the third corner along each axis: all of an upright quad, most of one a little tilted.
    std::array<float, 4> xs{};
    std::array<float, 4> ys{};
    std::ranges::transform(corners, xs.begin(), [](Vec2 corner) { return corner.x; });
    std::ranges::transform(corners, ys.begin(), [](Vec2 corner) { return corner.y; });
    std::ranges::sort(xs);
    std::ranges::sort(ys);
    // Pixel i is inside when its centre, i + 0.5, is inside by more than the device moves an edge to its grid.
    const Int2 first = glm::floor(Vec2(xs[1], ys[1]) - 0.5F + kEdgeSlack) + 1.0F;
    const Int2 end = glm::ceil(Vec2(xs[2], ys[2]) - 0.5F - kEdgeSlack);
    const TexelRect box = TexelRect{first.x, first.y, end.x, end.y}.Intersection(clip_.value_or(Picture()));
    if (box.Empty()) return std::nullopt;
    const std::array centres{Vec2(box.left, box.bottom), Vec2(box.right - 1, box.bottom),
                             Vec2(box.right - 1, box.top - 1), Vec2(box.left, box.top - 1)};
    const bool inside = std::ranges::all_of(centres, [&](Vec2 pixel) { return IsInside(corners, pixel + 0.5F); });
    return inside ? std::optional(box) : std::nullopt;
}

/// Blended quads that are not faded paint over what lies beneath as surely as opaque ones do where all the texels that
/// they sample are opaque: a panel's middle, for one.
void Renderer::HideUnderCore(const Texture& texture, const TexelRect& core, std::span<const Vertex> vertices,
                             std::span<const int> indices) {
    const std::size_t quads = vertices.size() / 4;
    if (indices.size() != quads * kQuadIndices.size()) return;
    const Rect within{Vec2(core.left, core.bottom) + kSampledBeyond, Vec2(core.right, core.top) - kSampledBeyond};
    for (std::size_t quad = 0; quad < quads; ++quad) {
        const auto corners = vertices.subspan(4 * quad, 4);
        const auto own = indices.subspan(kQuadIndices.size() * quad, kQuadIndices.size());
        const auto first = static_cast<int>(4 * quad);
        if (!std::ranges::equal(own, kQuadIndices, {}, [first](int index) { return index - first; })) return;
        const bool sampledOpaque = std::ranges::all_of(corners, [&](const Vertex& corner) {
            const Vec2 texel = corner.uv * Vec2(texture.Size());
            return glm::all(glm::greaterThanEqual(texel, within.min)) &&
                   glm::all(glm::lessThanEqual(texel, within.max));
        });
        if (!sampledOpaque) continue;
        if (const std::optional<TexelRect> hidden = HiddenBy(corners, kQuadIndices)) Hide(*hidden);
    }
}

/// Leaves out of the batches so far the pixels that an opaque quad is about to replace: a batch that lies wholly
/// beneath goes, and one that mostly does is drawn round it, confined to what is left.
void Renderer::Hide(const TexelRect& hidden) {
    CloseBatch();
    std::vector<Batch> kept;
    for (Batch& batch : pending_) {
        const TexelRect area = batch.reach.Intersection(batch.clip.value_or(Picture()));
        const TexelRect overlap = area.Intersection(hidden);
        if (overlap == area || area.Empty()) continue;
        if (Area(overlap) < kPixelsWorthCutting) {
            kept.push_back(std::move(batch));
            continue;
        }
        for (const TexelRect& rest : Around(area, overlap)) {
            if (rest.Empty()) continue;
            kept.push_back(batch);
            kept.back().clip = rest;
        }
    }
    pending_ = std::move(kept);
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
