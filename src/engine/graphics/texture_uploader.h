#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/render_device.h"
#include "engine/graphics/squeezed_bitmap.h"
#include "engine/graphics/texture.h"

namespace engine {

/// A texture's copies on a device: at full size, then each half the size of the one before.
struct DeviceTexture {
    static constexpr std::size_t kLevels = 4;

    std::array<std::shared_ptr<RenderDevice::Surface>, kLevels> levels;  ///< Each is null until it is needed.
    bool opaque = false;
    TexelRect opaqueCore;   ///< A box of opaque texels round the middle of a small picture, such as a panel's.
    bool asPacked = false;  ///< Whether they show the pack's picture as it is, so that other textures of it may share.
    std::weak_ptr<const void> uploader;       ///< Expires with the uploader that made the copies.
    std::array<double, kLevels> lastShown{};  ///< On the game's clock.
    /// The texels of the copies that may be drawn from, compressed, if copies may be let go while unshown and made
    /// again from these.
    std::array<SqueezedBitmap, kLevels> kept;
};

/// Keeps the device's copies of textures up to date. A texture has on the device only the sizes that are drawn: in a
/// small window most textures are never shown at full size, and leaving that copy out saves three quarters of their
/// memory. A picture from the pack that two textures show as it is, such as a customer and the untouched copy of her
/// in the before-and-after view, has its copies made once.
///
/// A copy of a large picture from the pack goes when it has not been drawn for ten seconds: a finished step's tools,
/// a dialogue that is over, an advert waiting for its turn. The texels of each size that the screen may draw from stay
/// in memory, compressed, so that the frame that shows a copy again makes it in a millisecond or two instead of
/// decoding the picture. A full size that the screen does not draw from, which would take three times as long to
/// compress as the rest, comes back from the pack.
class TextureUploader {
public:
    struct Prepared {
        std::shared_ptr<RenderDevice::Surface> surface;
        Vec2 uvScale{1.0F};  ///< A reduced copy of an odd size reaches a little past the picture.
        bool opaque = false;
        TexelRect opaqueCore;
    };

    explicit TextureUploader(RenderDevice& device) : device_(device) {}

    /// The copy to draw `texture` from when one pixel spans so many texels.
    Prepared Prepare(Texture& texture, float texelsPerPixel);

    /// Starts a frame at `now` on the game's clock: lets go of the copies that have gone unshown for long, and decodes,
    /// on all cores, the textures loaded since the last frame, so that none stalls the frame that first shows it.
    void BeginFrame(double now, float texelsPerPixel);

    /// Whether preparing `texture` would change copies that are already on the device.
    bool ChangesCopies(const Texture& texture) const { return !texture.stale_.Empty() && HasCopies(texture); }

    /// How many texels have been sent to the device so far.
    std::size_t UploadedTexels() const { return uploadedTexels_; }

private:
    struct Levels;

    /// The copies of `texture` at the levels wanted, with what is kept of a large picture from the pack.
    static Levels BuildLevels(const Texture& texture, std::bitset<DeviceTexture::kLevels> wanted);
    /// Whether `texture` has its copy at `level`, or can have it without decoding its picture.
    bool Reaches(Texture& texture, std::size_t level);
    /// Takes on the copies of another texture of the same picture, if one has or kept the copy at `level`.
    bool Share(Texture& texture, std::size_t level);
    /// Makes again the copy at `level`, if it was kept.
    bool Restore(DeviceTexture& copies, std::size_t level);
    /// Makes every smaller copy than the largest on the device, before the kept ones stop showing the texture.
    void RestoreSmaller(DeviceTexture& copies);
    void PreloadUnseen(float texelsPerPixel);
    void DropUnshown();
    void Upload(Texture& texture, Levels levels);
    std::shared_ptr<RenderDevice::Surface> MakeCopy(const Bitmap& texels);
    /// Whether it shows the pack's picture as it is.
    static bool IsAsPacked(const Texture& texture);
    void UploadStale(Texture& texture);
    /// Gives `texture` the copies that it shares, to change in place, if what is kept of them lets the textures that
    /// share them make them again when they are next drawn. A cut hair, say, takes over the copies of the picture it
    /// was cloned from, which no longer shows.
    bool TakeOver(Texture& texture);
    void Write(RenderDevice::Surface& surface, Int2 corner, const Bitmap& texels);
    bool HasCopies(const Texture& texture) const;

    RenderDevice& device_;
    std::shared_ptr<const void> identity_ = std::make_shared<char>();
    /// By picture: the copies last made of it as the pack has it.
    std::map<std::string, std::weak_ptr<DeviceTexture>, std::less<>> unchanged_;
    /// The copies that may be let go.
    std::vector<std::weak_ptr<DeviceTexture>> droppable_;
    double now_ = 0;
    std::size_t uploadedTexels_ = 0;
};

}  // namespace engine
