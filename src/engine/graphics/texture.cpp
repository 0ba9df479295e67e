#include "engine/graphics/texture.h"

#include <utility>

#include "engine/assets/assets.h"
#include "engine/graphics/png.h"
#include "engine/graphics/texture_uploader.h"

namespace engine {
namespace {

/// Texels go untouched for this long, on the game's clock, before they are compressed or let go.
constexpr double kSecondsTouchedKept = 5;

}  // namespace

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
    Thawed().insert(this);
}

Texture::Texture(Int2 size) : size_(size) {}

Texture::~Texture() {
    if (pack_) std::erase(Unseen(), this);
    Thawed().erase(this);
}

Bitmap& Texture::Edit(const TexelRect& area) {
    Bitmap& texels = Texels();
    edited_ = edited_.Union(area.Intersection(Area()));
    changed_ = changed_ || !edited_.Empty();
    return texels;
}

Bitmap& Texture::Texels() {
    touched_ = true;
    if (!bitmap_.Empty()) return bitmap_;
    bitmap_ = Fetch();
    frozen_ = {};
    Thawed().insert(this);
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

std::unordered_set<Texture*>& Texture::Thawed() {
    thread_local std::unordered_set<Texture*> thawed;
    return thawed;
}

bool Texture::FreezeUntouched(double now) {
    bool froze = false;
    std::erase_if(Thawed(), [&](Texture* texture) {
        if (texture->bitmap_.Empty()) return true;
        if (std::exchange(texture->touched_, false)) texture->lastTouched_ = now;
        if (now - texture->lastTouched_ < kSecondsTouchedKept) return false;
        // The pack has the picture as it was: decoding it again costs less than keeping it compressed.
        if (texture->changed_ || !texture->pack_) texture->frozen_ = SqueezedBitmap(texture->bitmap_);
        texture->bitmap_ = {};
        froze = true;
        return true;
    });
    return froze;
}

}  // namespace engine
