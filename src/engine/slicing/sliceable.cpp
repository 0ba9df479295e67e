/*
 * Cuts a stack of sprites along a path and turns what comes loose into falling nodes. Cut gives
 * each layer its own texture through OwnPicture, builds one CutMap from all the pictures, then
 * edits each texture in place and hands its offcuts to Drop. The remembered own_ sprite lets later
 * cuts go on in the same texture.
 */
#include "engine/slicing/sliceable.h"

#include "engine/animation/tween.h"
#include "engine/graphics/reduce.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/schema.h"

namespace engine {
namespace {

constexpr float kFallSeconds = 1;
constexpr float kFallHeight = 6;
/// How far the pieces drift apart, as they fall.
constexpr std::array<float, CutMap::kMostPieces> kDrift{0.2F, -0.5F, 0.6F, -0.25F, 0.4F, -0.7F};

}  // namespace

void Sliceable::Describe(Schema<Sliceable>& schema) {
    schema.Required("root", &Sliceable::root);
    schema.Optional("rootRadius", &Sliceable::rootRadius);
}

void Sliceable::Check(ContentCheck& check) const {
    const Ref<SpriteRenderer> look = GetNode().Get<SpriteRenderer>();
    check.Require(look && look->sprite, "only a sprite can be sliced");
}

// The copy is made here rather than at the first cut, which must take no longer than a few frames.
void Sliceable::OnEnable() {
    OwnPicture();
}

bool Sliceable::Cut(const Refs<Sliceable>& stack, std::span<const Vec2> path) {
    if (stack.empty()) return false;
    std::vector<PlacedBitmap> pictures;
    for (const Ref<Sliceable>& layer : stack) {
        pictures.push_back({&layer->OwnPicture().Pixels(), layer->GetNode().Get<SpriteRenderer>()->Bounds()});
    }
    // The map reads all the pictures before the loop below changes any, so layers still count as
    // joined through one that is edited first.
    const CutMap map(pictures, path, {stack.front()->root->Position(), stack.front()->rootRadius});
    if (!map.CutsAnything()) return false;

    for (const Ref<Sliceable>& layer : stack) {
        const Rect bounds = layer->GetNode().Get<SpriteRenderer>()->Bounds();
        Texture& picture = layer->OwnPicture();
        // A falling piece keeps only the texels that the screen showed of it, which in a small window is a quarter.
        const int reduction = picture.LastShownReduction();
        Bitmap& texels = picture.Edit(map.Reach(picture.Pixels(), bounds));
        for (CutMap::Offcut& offcut : map.Separate(texels, bounds)) layer->Drop(std::move(offcut), reduction);
        picture.Apply();
    }
    return true;
}

Texture& Sliceable::OwnPicture() {
    SpriteRenderer& look = *GetNode().Get<SpriteRenderer>();
    // A sprite swapped in since the last call doesn't match own_, so it gets a copy too. The weak
    // pointer keeps no replaced copy alive.
    if (look.sprite != own_.lock()) {
        auto own = std::make_shared<Sprite>(*look.sprite);
        own->texture = look.sprite->texture->Clone();
        own_ = own;
        look.sprite = std::move(own);
    }
    return *look.sprite->texture;
}

void Sliceable::Drop(CutMap::Offcut offcut, int reduction) {
    const SpriteRenderer& whole = *GetNode().Get<SpriteRenderer>();
    Node& node = GetNode().AddChild("Offcut");
    node.SetPosition({offcut.bounds.min, GetNode().Position().z});
    auto& look = node.Add<SpriteRenderer>();
    look.sprite = Sprite::Over(std::make_shared<Texture>(Reduced(std::move(offcut.bitmap), reduction)), {0, 0});
    // Fewer texels must fill the same space: at a reduction of 2 each side has a quarter of them,
    // so a density of 100 becomes 25.
    look.sprite->density = whole.sprite->density / static_cast<float>(1 << reduction);
    look.color = whole.color;
    look.layer = whole.layer;
    look.order = whole.order;

    const Vec3 way{kDrift.at(static_cast<std::size_t>(offcut.piece)), -kFallHeight, 0};
    const Motion fall = MoveTo(node, node.Position() + way, kFallSeconds).With(FadeTo(node, 0, kFallSeconds));
    StartTween(look, fall.Easing(Ease::InQuad));
    // The fall and the fade take just as long, so the node goes once it is transparent.
    node.Destroy(kFallSeconds);
}

}  // namespace engine
