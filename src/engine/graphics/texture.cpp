#include "engine/graphics/texture.h"

#include <algorithm>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/graphics/png.h"
#include "engine/graphics/texture_uploader.h"

namespace engine {

std::shared_ptr<Texture> Texture::Load(Assets& assets, const std::string& name) {
    std::shared_ptr<Texture> texture(
        new Texture(PngSize(assets.GetPack()->ReadPart(AssetKind::Picture, name, 0, kPngSizeBytes))));
    texture->name_ = name;
    texture->pack_ = assets.GetPack();
    Unseen().push_back(texture.get());
    return texture;
}

std::shared_ptr<Texture> Texture::MakeTarget(int width, int height) {
    std::shared_ptr<Texture> texture(new Texture(Int2(width, height)));
    texture->isTarget_ = true;
    return texture;
}

Texture::Texture(Bitmap bitmap) : size_(bitmap.Width(), bitmap.Height()), bitmap_(std::move(bitmap)) {
    Touch();
}

Texture::Texture(Int2 size) : size_(size) {}

std::shared_ptr<Texture> Texture::Clone() const {
    std::shared_ptr<Texture> clone(new Texture(size_));
    if (bitmap_.Empty()) {
        clone->frozen_ = frozen_.Empty() ? SqueezedBitmap(Decode()) : frozen_;
    } else {
        clone->frozen_ = SqueezedBitmap(bitmap_);
    }
    clone->density_ = density_;
    // The copies on the device show the clone too until either of them is changed, unless edits are on their way.
    if (edited_.Empty() && stale_.Empty()) clone->device_ = device_;
    return clone;
}

Texture::~Texture() {
    if (pack_) std::erase(Unseen(), this);
}

int Texture::LastShownReduction() const {
    if (!device_) return 0;
    const auto& shown = device_->lastShown;
    return static_cast<int>(std::ranges::max_element(shown) - shown.begin());
}

Bitmap& Texture::Edit(const TexelRect& area) {
    Bitmap& texels = Texels();
    edited_ = edited_.Union(area.Intersection(Area()));
    changed_ = changed_ || !edited_.Empty();
    return texels;
}

Bitmap& Texture::Texels() {
    if (bitmap_.Empty()) {
        bitmap_ = Fetch();
        frozen_ = {};
    }
    Touch();
    return bitmap_;
}

void Texture::SetTexel(int x, int y, Texel texel) {
    x = std::clamp(x, 0, size_.x - 1);
    y = std::clamp(y, 0, size_.y - 1);
    Edit({x, y, x + 1, y + 1}).At(x, y) = texel;
}

void Texture::Apply() {
    stale_ = stale_.Union(std::exchange(edited_, {}));
}

Bitmap Texture::Decode() const {
    return pack_ ? DecodePng(pack_->Read(AssetKind::Picture, name_)) : Bitmap(size_.x, size_.y);
}

std::vector<Texture*>& Texture::Unseen() {
    // For each thread, since the baker checks content on several at once.
    thread_local std::vector<Texture*> unseen;
    return unseen;
}

void Texture::Freeze() {
    // The pack has the picture as it was: decoding it again costs less than keeping it compressed.
    if (changed_ || !pack_) frozen_ = SqueezedBitmap(bitmap_);
    bitmap_ = {};
}

}  // namespace engine
