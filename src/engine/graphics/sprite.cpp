/*
 * Builds sprites from pack data or over an existing texture; both ways leave the pivot in texels,
 * which Bounds relies on to turn the texture's corners into units.
 */
#include "engine/graphics/sprite.h"

#include "engine/assets/assets.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Load(Assets& assets, const std::string& name) {
    const Value data = assets.ReadValue(AssetKind::Sprite, name);
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->texture = assets.Load<Texture>(name);
    const auto& pivot = data.At("pivot").AsList();
    sprite->pivot = {pivot.at(0).AsFloat(), pivot.at(1).AsFloat()};
    if (const Value* density = data.Find("density")) sprite->density = density->AsFloat();
    // Preloading picks the reduced copy to make from the texture's density, so the sprite's is
    // passed on here.
    sprite->texture->SetDensity(sprite->density);
    if (const Value* border = data.Find("border")) {
        const auto edge = [&](std::size_t index) { return border->AsList().at(index).AsFloat(); };
        sprite->border = {edge(0), edge(1), edge(2), edge(3)};
    }
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Over(std::shared_ptr<Texture> texture, Vec2 pivot) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = texture->Name();
    // A 64 by 32 texture with the default pivot gets (32, 16).
    sprite->pivot = pivot * Vec2(texture->Size());
    // Moved last, as the name and size are read through it.
    sprite->texture = std::move(texture);
    return sprite;
}

Rect Sprite::Bounds() const {
    return {TexelToLocal({0, 0}), TexelToLocal(texture->Size())};
}

}  // namespace engine
