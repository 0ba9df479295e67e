#include "engine/graphics/texture_uploader.h"

#include <functional>
#include <set>
#include <string_view>
#include <thread>
#include <utility>

#include "engine/base/memory.h"
#include "engine/base/parallel.h"
#include "engine/graphics/reduce.h"

namespace engine {
namespace {

constexpr std::size_t kLevels = DeviceTexture::kLevels;
using Wanted = std::bitset<kLevels>;

/// Bilinear filtering stays smooth up to about this many texels a pixel; beyond it the next copy serves better.
constexpr float kMostTexelsPerPixel = 1.55F;

/// Each picture being decoded is in memory twice at full size, which bounds how many should be at once.
constexpr unsigned kMostDecoders = 4;

/// Copies not drawn for this long are let go if those that may be drawn from hold at least this many texels. Smaller
/// ones, such as icons, would save little for the work of compressing them. Ten seconds lets the large pictures of the
/// steps go before a level's ending brings its own, which half a minute did not. The tools of a tray that a long step
/// hides then come back in the frame that shows it again: over the tour of the levels, a third more copies are made
/// again from what is kept than with half a minute, and no frame spends longer making them.
constexpr double kSecondsUnshownKept = 10;
constexpr std::size_t kFewestTexelsKept = std::size_t{256} * 256;

std::size_t LevelFor(float texelsPerPixel) {
    std::size_t level = 0;
    for (; level + 1 < kLevels && texelsPerPixel > kMostTexelsPerPixel; ++level) texelsPerPixel /= 2;
    return level;
}

bool IsOpaque(const Bitmap& bitmap, const TexelRect& area) {
    for (int y = area.bottom; y < area.top; ++y) {
        const std::span<const Texel> row =
            bitmap.Row(y).subspan(static_cast<std::size_t>(area.left), static_cast<std::size_t>(area.Width()));
        if (!std::ranges::all_of(row, [](Texel texel) { return texel.a == UINT8_MAX; })) return false;
    }
    return true;
}

/// Larger pictures are seldom panels, and looking would slow the frame that first shows them.
constexpr std::size_t kMostTexelsForCore = std::size_t{512} * 512;

/// The box that grows from the middle texel, a row or a column at a time, for as long as all it takes in is opaque.
TexelRect OpaqueCore(const Bitmap& bitmap) {
    if (bitmap.Texels().size() > kMostTexelsForCore) return {};
    const auto opaque = [&](const TexelRect& line) { return IsOpaque(bitmap, line); };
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

/// The texels of the copies of a picture of `size`, from `level` down.
std::size_t TexelsFrom(Int2 size, std::size_t level) {
    std::size_t texels = 0;
    for (; level < kLevels; ++level) {
        const Int2 reduced = (size + (1 << level) - 1) >> static_cast<int>(level);
        texels += static_cast<std::size_t>(reduced.x) * static_cast<std::size_t>(reduced.y);
    }
    return texels;
}

/// The largest and the smallest of some sizes, at least one.
std::size_t Finest(Wanted levels) {
    std::size_t level = 0;
    while (!levels[level]) ++level;
    return level;
}

std::size_t Coarsest(Wanted levels) {
    std::size_t level = kLevels - 1;
    while (!levels[level]) --level;
    return level;
}

/// `area` grown to whole texels of the smallest copy.
TexelRect Aligned(const TexelRect& area) {
    constexpr int kBlock = 1 << (kLevels - 1);
    const auto down = [](int value) { return value / kBlock * kBlock; };
    return {down(area.left), down(area.bottom), down(area.right + kBlock - 1), down(area.top + kBlock - 1)};
}

}  // namespace

struct TextureUploader::Levels {
    /// The copies to make on the device.
    std::array<Bitmap, kLevels> bitmaps;
    bool opaque = false;
    TexelRect opaqueCore;
    /// Every size that may be drawn from, compressed, if the copies may be let go.
    std::array<SqueezedBitmap, kLevels> squeezed;
};

TextureUploader::Prepared TextureUploader::Prepare(Texture& texture, float texelsPerPixel) {
    if (texture.IsTarget()) {
        if (!HasCopies(texture)) {
            texture.device_ = std::make_shared<DeviceTexture>(
                DeviceTexture{.levels = {device_.MakeSurface(texture.Size(), true)}, .uploader = identity_});
        }
        return {.surface = texture.device_->levels[0]};
    }
    const std::size_t level = LevelFor(texelsPerPixel);
    if (!Reaches(texture, level)) Upload(texture, BuildLevels(texture, Wanted().set(level)));
    if (!texture.stale_.Empty()) UploadStale(texture);
    texture.device_->lastShown[level] = now_;

    const int block = 1 << level;
    const Vec2 covered = (texture.Size() + block - 1) / block * block;
    return {texture.device_->levels[level], Vec2(texture.Size()) / covered, texture.device_->opaque,
            texture.device_->opaqueCore};
}

void TextureUploader::BeginFrame(double now, float texelsPerPixel) {
    now_ = now;
    DropUnshown();
    PreloadUnseen(texelsPerPixel);
}

void TextureUploader::PreloadUnseen(float texelsPerPixel) {
    std::vector<Texture*> textures = std::exchange(Texture::Unseen(), {});
    const auto levelOf = [&](const Texture& texture) { return LevelFor(texelsPerPixel * texture.Density()); };
    const auto wanted = [&](const Texture& texture) { return Wanted().set(levelOf(texture)); };
    std::erase_if(textures,
                  [&](Texture* texture) { return HasCopies(*texture) || Share(*texture, levelOf(*texture)); });
    // The largest first, so that none is left to the end while the other workers wait.
    std::ranges::stable_sort(textures, std::greater{}, [](const Texture* texture) {
        return static_cast<std::size_t>(texture->Width()) * static_cast<std::size_t>(texture->Height());
    });
    // A second texture of a picture, such as the untouched customer of the before/after view, shares the first's.
    std::set<std::string_view> decoded;
    std::vector<Texture*> sharing;
    std::erase_if(textures, [&](Texture* texture) {
        const bool shares = IsAsPacked(*texture) && !decoded.insert(texture->Name()).second;
        if (shares) sharing.push_back(texture);
        return shares;
    });
    ForEachInParallel(
        textures.size(), std::clamp(std::thread::hardware_concurrency(), 1U, kMostDecoders),
        [&](std::size_t i) { return BuildLevels(*textures[i], wanted(*textures[i])); },
        [&](std::size_t i, Levels&& levels) { Upload(*textures[i], std::move(levels)); });
    for (Texture* texture : sharing) {
        if (!Share(*texture, levelOf(*texture))) Upload(*texture, BuildLevels(*texture, wanted(*texture)));
    }
}

void TextureUploader::DropUnshown() {
    bool dropped = false;
    std::erase_if(droppable_, [&](const std::weak_ptr<DeviceTexture>& weak) {
        const std::shared_ptr<DeviceTexture> copies = weak.lock();
        // Painted copies are no longer what was kept, and stay for as long as they are wanted.
        if (!copies || copies->kept[1].Empty()) return true;
        for (std::size_t level = 0; level < kLevels; ++level) {
            if (!copies->levels[level] || now_ - copies->lastShown[level] < kSecondsUnshownKept) continue;
            copies->levels[level] = nullptr;
            dropped = true;
        }
        return false;
    });
    if (dropped) ReturnFreeMemorySoon();
}

TextureUploader::Levels TextureUploader::BuildLevels(const Texture& texture, Wanted wanted) {
    Levels levels;
    auto& bitmaps = levels.bitmaps;
    // Read as they are, since this runs on workers: a texture is thawed only on the thread that draws.
    const bool inMemory = !texture.bitmap_.Empty();
    Bitmap decoded = inMemory ? Bitmap() : texture.Fetch();
    const Bitmap& texels = inMemory ? texture.bitmap_ : decoded;
    // Premultiplying keeps alpha as it was, so the picture says whether the copies are opaque.
    levels.opaque = IsOpaque(texels, texels.Area());
    if (!levels.opaque) levels.opaqueCore = OpaqueCore(texels);
    const std::size_t finest = Finest(wanted);
    const std::size_t firstKept = std::min<std::size_t>(finest, 1);
    const bool keeps = IsAsPacked(texture) && TexelsFrom(texture.Size(), firstKept) >= kFewestTexelsKept;
    const std::size_t coarsest = keeps ? kLevels - 1 : Coarsest(wanted);
    // Texels fetched for the device alone become its full-size copy; premultiplying an opaque one changes nothing.
    if (finest == 0) {
        if (!decoded.Empty()) {
            if (!levels.opaque) Premultiply(decoded);
            bitmaps[0] = std::move(decoded);
        } else {
            bitmaps[0] = levels.opaque ? texels : Premultiplied(texels, texture.Area());
        }
    }
    if (coarsest >= 1) {
        bitmaps[1] = finest == 0     ? Halved(bitmaps[0])
                     : levels.opaque ? Halved(texels)
                                     : HalvedPremultiplied(texels, texels.Area());
    }
    for (std::size_t smaller = 2; smaller <= coarsest; ++smaller) bitmaps[smaller] = Halved(bitmaps[smaller - 1]);
    if (keeps) {
        const DeviceTexture* before = texture.device_.get();
        for (std::size_t kept = firstKept; kept < kLevels; ++kept) {
            const bool keptBefore = before && !before->kept[kept].Empty();
            levels.squeezed[kept] = keptBefore ? before->kept[kept] : SqueezedBitmap(bitmaps[kept]);
        }
    }
    // Only the copies drawn from go to the device; any other is made when it is drawn, from what is kept if it was.
    for (std::size_t level = 0; level < kLevels; ++level) {
        if (!wanted[level]) bitmaps[level] = {};
    }
    return levels;
}

bool TextureUploader::Reaches(Texture& texture, std::size_t level) {
    if (HasCopies(texture) && texture.device_->levels[level]) return true;
    return Share(texture, level) || (HasCopies(texture) && Restore(*texture.device_, level));
}

bool TextureUploader::Share(Texture& texture, std::size_t level) {
    if (!IsAsPacked(texture)) return false;
    const auto found = unchanged_.find(texture.Name());
    if (found == unchanged_.end()) return false;
    std::shared_ptr<DeviceTexture> copies = found->second.lock();
    if (!copies) unchanged_.erase(found);
    if (!copies || !copies->asPacked || (!copies->levels.at(level) && !Restore(*copies, level))) return false;
    texture.device_ = std::move(copies);
    return true;
}

bool TextureUploader::Restore(DeviceTexture& copies, std::size_t level) {
    if (copies.kept.at(level).Empty()) return false;
    copies.levels[level] = MakeCopy(copies.kept[level].Unsqueezed());
    copies.lastShown[level] = now_;
    return true;
}

void TextureUploader::RestoreSmaller(DeviceTexture& copies) {
    const auto largest = std::ranges::find_if(copies.levels, [](const auto& copy) { return copy != nullptr; });
    for (auto level = static_cast<std::size_t>(largest - copies.levels.begin()) + 1; level < kLevels; ++level) {
        if (!copies.levels[level]) Restore(copies, level);
    }
}

void TextureUploader::Upload(Texture& texture, Levels levels) {
    const bool asPacked = IsAsPacked(texture);
    // More sizes join the copies it has, unless another texture shows those and this one differs from it.
    const bool joins =
        HasCopies(texture) && (texture.device_.use_count() == 1 || (asPacked && texture.device_->asPacked));
    if (!joins) {
        texture.device_ = std::make_shared<DeviceTexture>(DeviceTexture{
            .opaque = levels.opaque, .opaqueCore = levels.opaqueCore, .asPacked = asPacked, .uploader = identity_});
        if (asPacked) unchanged_[texture.Name()] = texture.device_;
        if (!levels.squeezed[1].Empty()) droppable_.push_back(texture.device_);
        texture.stale_ = {};
    }
    DeviceTexture& copies = *texture.device_;
    for (std::size_t level = 0; level < kLevels; ++level) {
        if (copies.kept[level].Empty()) copies.kept[level] = std::move(levels.squeezed[level]);
        if (levels.bitmaps[level].Empty()) continue;
        copies.levels[level] = MakeCopy(levels.bitmaps[level]);
        copies.lastShown[level] = now_;
    }
}

std::shared_ptr<RenderDevice::Surface> TextureUploader::MakeCopy(const Bitmap& texels) {
    std::shared_ptr<RenderDevice::Surface> surface = device_.MakeSurface({texels.Width(), texels.Height()}, false);
    Write(*surface, {0, 0}, texels);
    return surface;
}

void TextureUploader::UploadStale(Texture& texture) {
    // Copies that another texture shows too stay as they are, and this one gets its own, unless it can take them over.
    if (texture.device_.use_count() > 1 && !TakeOver(texture)) {
        Wanted shown;
        for (std::size_t level = 0; level < kLevels; ++level) shown[level] = texture.device_->levels[level] != nullptr;
        return Upload(texture, BuildLevels(texture, shown));
    }
    DeviceTexture& copies = *texture.device_;
    RestoreSmaller(copies);
    copies.asPacked = false;
    copies.kept = {};
    const TexelRect area = Aligned(std::exchange(texture.stale_, {})).Intersection(texture.Area());
    const Bitmap& picture = texture.Texels();
    // Paint may have cleared some of it.
    copies.opaque = copies.opaque && IsOpaque(picture, area);
    copies.opaqueCore = {};
    // A small window draws most pictures from their half-size copies, and then their texels at full size are left out.
    std::size_t level = copies.levels[0] ? 0 : 1;
    Bitmap texels = level == 0 ? Premultiplied(picture, area) : HalvedPremultiplied(picture, area);
    Int2 corner = Int2(area.left, area.bottom) / (1 << level);
    for (; level < kLevels; ++level) {
        if (copies.levels[level]) Write(*copies.levels[level], corner, texels);
        texels = Halved(texels);
        corner /= 2;
    }
}

bool TextureUploader::TakeOver(Texture& texture) {
    DeviceTexture& shared = *texture.device_;
    for (std::size_t level = 0; level < kLevels; ++level) {
        if (shared.levels[level] && shared.kept[level].Empty()) return false;
    }
    RestoreSmaller(shared);
    texture.device_ = std::make_shared<DeviceTexture>(DeviceTexture{.levels = std::exchange(shared.levels, {}),
                                                                    .opaque = shared.opaque,
                                                                    .uploader = identity_,
                                                                    .lastShown = shared.lastShown});
    return true;
}

void TextureUploader::Write(RenderDevice::Surface& surface, Int2 corner, const Bitmap& texels) {
    surface.Write(corner, texels);
    ++surface.changes;
    uploadedTexels_ += texels.Texels().size();
}

bool TextureUploader::IsAsPacked(const Texture& texture) {
    return !texture.changed_ && !texture.Name().empty();
}

bool TextureUploader::HasCopies(const Texture& texture) const {
    return texture.device_ && texture.device_->uploader.lock() == identity_;
}

}  // namespace engine
