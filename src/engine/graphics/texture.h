#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/freezable.h"
#include "engine/base/math.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/squeezed_bitmap.h"

namespace engine {

class Assets;
class Pack;
struct DeviceTexture;

/// A picture that can be drawn, read and painted. Everything that shows it shares it. Row 0 is the bottom one, and
/// alpha is not premultiplied.
///
/// A picture from the pack is decoded only when needed, and its texels stay in memory only once they have been read or
/// written, for as long as they are touched: left alone for a few seconds, a picture from the pack lets them go, and
/// any other keeps them compressed. Two textures of one picture share its copies on the device until one of them
/// changes.
class Texture final : private Freezable {
public:
    static constexpr bool kDrawnInSheets = true;

    /// For `Assets::Load<Texture>(name)`.
    static std::shared_ptr<Texture> Load(Assets& assets, const std::string& name);

    /// A texture that a camera draws into. Its texels are read with `Renderer::ReadPixels`.
    static std::shared_ptr<Texture> MakeTarget(int width, int height);

    explicit Texture(Bitmap bitmap);
    ~Texture() override;

    /// Its name in the pack; empty if it was made at run time.
    const std::string& Name() const { return name_; }
    int Width() const { return size_.x; }
    int Height() const { return size_.y; }
    Int2 Size() const { return size_; }
    TexelRect Area() const { return {0, 0, size_.x, size_.y}; }
    bool IsTarget() const { return isTarget_; }

    /// Texels for each pixel of the drawing, as its sprite has them. This says which of the device's copies the screen
    /// will draw it from, so that that one is ready before it is first shown.
    float Density() const { return density_; }
    void SetDensity(float density) { density_ = density; }

    /// How many times over the screen halved it when it last drew it: 0 for its full-size copy, 1 for the copy at half
    /// its size, and so on. 0 if it has not been drawn.
    int LastShownReduction() const;

    /// The texels, to be read. The reference lasts until the next frame is drawn.
    const Bitmap& Pixels() { return Edit({}); }

    /// A texture of its own with the same texels, which stay compressed until they are first read or painted. It shares
    /// the copies on the device until either of them changes.
    std::shared_ptr<Texture> Clone() const;

    /// The texels, with the promise to change none outside `area`. The reference lasts until the next frame is drawn.
    Bitmap& Edit(const TexelRect& area);

    /// Changes one texel; a place outside stands for the nearest one inside.
    void SetTexel(int x, int y, Texel texel);

    /// Shows the edits made so far. Only the rectangle around them is sent to the renderer.
    void Apply();

private:
    friend class TextureUploader;

    explicit Texture(Int2 size);

    void Freeze() override;
    Bitmap Decode() const;
    /// The texels when they are not in memory as they are: uncompressed if they were kept so, else decoded.
    Bitmap Fetch() const { return frozen_.Empty() ? Decode() : frozen_.Unsqueezed(); }
    /// The texels in memory, fetched first if need be.
    Bitmap& Texels();

    /// The textures from the pack that no renderer has seen yet.
    static std::vector<Texture*>& Unseen();

    Int2 size_;
    std::string name_;
    std::shared_ptr<const Pack> pack_;
    bool isTarget_ = false;
    float density_ = 1;
    Bitmap bitmap_;
    SqueezedBitmap frozen_;  ///< The texels, compressed, while they go untouched.
    TexelRect edited_;
    TexelRect stale_;       ///< Applied, but not yet uploaded.
    bool changed_ = false;  ///< Whether its texels may differ from the pack's.
    std::shared_ptr<DeviceTexture> device_;
};

}  // namespace engine
