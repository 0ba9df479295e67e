#include "engine/graphics/texture_uploader.h"

#include <functional>
#include <thread>
#include <utility>

#include "engine/base/parallel.h"
#include "engine/graphics/reduce.h"

namespace engine {
namespace {

constexpr std::size_t kLevels = DeviceTexture::kLevels;

/// Bilinear filtering stays smooth up to about this many texels a pixel; beyond it the next copy serves better.
constexpr float kMostTexelsPerPixel = 1.55F;

/// Each picture being decoded is in memory twice at full size, which bounds how many should be at once.
constexpr unsigned kMostDecoders = 4;

std::size_t LevelFor(float texelsPerPixel) {
    std::size_t level = 0;
    for (; level + 1 < kLevels && texelsPerPixel > kMostTexelsPerPixel; ++level) texelsPerPixel /= 2;
    return level;
}

bool IsOpaque(const Bitmap& bitmap) {
    return std::ranges::all_of(bitmap.Texels(), [](Texel texel) { return texel.a == UINT8_MAX; });
}

/// Larger pictures are seldom panels, and looking would slow the frame that first shows them.
constexpr std::size_t kMostTexelsForCore = std::size_t{512} * 512;

/// The box that grows from the middle texel, a row or a column at a time, for as long as all it takes in is opaque.
TexelRect OpaqueCore(const Bitmap& bitmap) {
    if (bitmap.Texels().size() > kMostTexelsForCore) return {};
    const auto opaque = [&](const TexelRect& line) {
        for (int y = line.bottom; y < line.top; ++y) {
            for (int x = line.left; x < line.right; ++x) {
                if (bitmap.At(x, y).a != UINT8_MAX) return false;
            }
        }
        return true;
    };
    const Int2 middle{bitmap.Width() / 2, bitmap.Height() / 2};
    TexelRect core{middle.x, middle.y, middle.x + 1, middle.y + 1};
    if (!opaque(core)) return {};
    // Each side is taken from the box as it stands, so that a corner is only ever added with a line that holds it.
    const std::array<TexelRect (*)(const TexelRect&), 4> sides{
        [](const TexelRect& box) {
            return TexelRect{box.left - 1, box.bottom, box.left, box.top};
        },
        [](const TexelRect& box) {
            return TexelRect{box.right, box.bottom, box.right + 1, box.top};
        },
        [](const TexelRect& box) {
            return TexelRect{box.left, box.bottom - 1, box.right, box.bottom};
        },
        [](const TexelRect& box) {
            return TexelRect{box.left, box.top, box.right, box.top + 1};
        }};
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto side : sides) {
            const TexelRect line = side(core);
            if (line.Intersection(bitmap.Area()) != line || !opaque(line)) continue;
            core = core.Union(line);
            grew = true;
        }
    }
    return core;
}

/// `area` grown to whole texels of the smallest copy.
TexelRect Aligned(const TexelRect& area) {
    constexpr int kBlock = 1 << (kLevels - 1);
    const auto down = [](int value) { return value / kBlock * kBlock; };
    return {down(area.left), down(area.bottom), down(area.right + kBlock - 1), down(area.top + kBlock - 1)};
}

}  // namespace

struct TextureUploader::Levels {
    std::array<Bitmap, kLevels> bitmaps;
    bool opaque = false;
    TexelRect opaqueCore;
};

TextureUploader::Prepared TextureUploader::Prepare(Texture& texture, float texelsPerPixel) {
    if (texture.IsTarget()) {
        if (!HasCopies(texture)) {
            texture.device_ = std::make_shared<DeviceTexture>(
                DeviceTexture{{device_.MakeSurface(texture.Size(), true)}, false, {}, false, identity_});
        }
        return {.surface = texture.device_->levels[0]};
    }
    const std::size_t level = LevelFor(texelsPerPixel);
    if ((!HasCopies(texture) || !texture.device_->levels[level]) && !Share(texture, level)) {
        Upload(texture, BuildLevels(texture, level == 0));
    }
    if (!texture.stale_.Empty()) UploadStale(texture);

    const int block = 1 << level;
    const Vec2 covered = (texture.Size() + block - 1) / block * block;
    return {texture.device_->levels[level], Vec2(texture.Size()) / covered, texture.device_->opaque,
            texture.device_->opaqueCore};
}

void TextureUploader::PreloadUnseen(float texelsPerPixel) {
    std::vector<Texture*> textures = std::exchange(Texture::Unseen(), {});
    const std::size_t level = LevelFor(texelsPerPixel);
    std::erase_if(textures, [&](Texture* texture) { return HasCopies(*texture) || Share(*texture, level); });
    // The largest first, so that none is left to the end while the other workers wait.
    std::ranges::stable_sort(textures, std::greater{}, [](const Texture* texture) {
        return static_cast<std::size_t>(texture->Width()) * static_cast<std::size_t>(texture->Height());
    });
    const bool withFullSize = level == 0;
    ForEachInParallel(
        textures.size(), std::clamp(std::thread::hardware_concurrency(), 1U, kMostDecoders),
        [&](std::size_t i) { return BuildLevels(*textures[i], withFullSize); },
        [&](std::size_t i, const Levels& levels) { Upload(*textures[i], levels); });
}

TextureUploader::Levels TextureUploader::BuildLevels(const Texture& texture, bool withFullSize) {
    Levels levels;
    auto& bitmaps = levels.bitmaps;
    Bitmap decoded = texture.bitmap_.Empty() ? texture.Decode() : Bitmap();
    const Bitmap& texels = texture.bitmap_.Empty() ? decoded : texture.bitmap_;
    // Premultiplying keeps alpha as it was, so the picture says whether the copies are opaque.
    levels.opaque = IsOpaque(texels);
    if (!levels.opaque) levels.opaqueCore = OpaqueCore(texels);
    // Premultiplying an opaque picture changes nothing, so one decoded for the device goes there as it is.
    if (withFullSize) {
        if (!levels.opaque) {
            bitmaps[0] = Premultiplied(texels, texture.Area());
        } else if (decoded.Empty()) {
            bitmaps[0] = texels;
        } else {
            bitmaps[0] = std::move(decoded);
        }
        bitmaps[1] = Halved(bitmaps[0]);
    } else {
        bitmaps[1] = levels.opaque ? Halved(texels) : HalvedPremultiplied(texels);
    }
    for (std::size_t level = 2; level < kLevels; ++level) bitmaps[level] = Halved(bitmaps[level - 1]);
    return levels;
}

bool TextureUploader::Share(Texture& texture, std::size_t level) {
    if (texture.changed_ || texture.Name().empty()) return false;
    const auto found = unchanged_.find(texture.Name());
    if (found == unchanged_.end()) return false;
    std::shared_ptr<DeviceTexture> copies = found->second.lock();
    if (!copies) unchanged_.erase(found);
    if (!copies || !copies->asPacked || !copies->levels.at(level)) return false;
    texture.device_ = std::move(copies);
    return true;
}

void TextureUploader::Upload(Texture& texture, const Levels& levels) {
    const bool asPacked = !texture.changed_ && !texture.Name().empty();
    texture.device_ =
        std::make_shared<DeviceTexture>(DeviceTexture{{}, levels.opaque, levels.opaqueCore, asPacked, identity_});
    if (asPacked) unchanged_[texture.Name()] = texture.device_;
    texture.stale_ = {};
    for (std::size_t level = 0; level < kLevels; ++level) {
        const Bitmap& bitmap = levels.bitmaps[level];
        if (bitmap.Empty()) continue;
        auto& surface = texture.device_->levels[level];
        surface = device_.MakeSurface({bitmap.Width(), bitmap.Height()}, false);
        Write(*surface, {0, 0}, bitmap);
    }
}

void TextureUploader::UploadStale(Texture& texture) {
    // Copies that another texture shows too stay as they are, and this one gets its own.
    if (texture.device_.use_count() > 1)
        return Upload(texture, BuildLevels(texture, texture.device_->levels[0] != nullptr));
    texture.device_->asPacked = false;
    const TexelRect area = Aligned(std::exchange(texture.stale_, {})).Intersection(texture.Area());
    Bitmap texels = Premultiplied(texture.bitmap_, area);
    texture.device_->opaque = texture.device_->opaque && IsOpaque(texels);
    // Paint may have cleared some of it.
    texture.device_->opaqueCore = {};
    Int2 corner(area.left, area.bottom);
    for (const auto& surface : texture.device_->levels) {
        if (surface) Write(*surface, corner, texels);
        texels = Halved(texels);
        corner /= 2;
    }
}

void TextureUploader::Write(RenderDevice::Surface& surface, Int2 corner, const Bitmap& texels) {
    surface.Write(corner, texels);
    ++surface.changes;
    uploadedTexels_ += texels.Texels().size();
}

bool TextureUploader::HasCopies(const Texture& texture) const {
    return texture.device_ && texture.device_->uploader.lock() == identity_;
}

}  // namespace engine
