/*
 * Rebuilds the customer's figure under this node, once, on the first frame. The walk goes down
 * from her root, adding a sprite and a tint wherever the original has them, and creates a child
 * node for each active child. Nothing links the copy to her afterwards, so later changes to her
 * nodes don't reach it.
 */
#include "core/tools/compare/likeness.h"

#include "core/flow/level_manager.h"
#include "core/flow/role_item.h"
#include "core/flow/role_sprite_path.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/tint.h"
#include "engine/scene/schema.h"

namespace core {
namespace {

// Works on a copy of the sprite, so hers keeps its own texture. A texture without a name can't be
// loaded again, and the copy then goes on sharing it.
std::shared_ptr<Sprite> WithFreshTexture(const Sprite& sprite) {
    auto fresh = std::make_shared<Sprite>(sprite);
    if (sprite.texture->Name().empty()) return fresh;
    fresh->texture = Texture::Load(Global<Assets>(), sprite.texture->Name());
    fresh->texture->SetDensity(sprite.density);
    return fresh;
}

}  // namespace

void Likeness::Describe(Schema<Likeness>& schema) {
    schema.Optional("untouched", &Likeness::untouched_);
    schema.Optional("blink", &Likeness::blink_);
}

void Likeness::OnFirstFrame() {
    Node& figure = CustomerParts().GetNode();
    // This has to come before the trace, which copies the sprites as they are at that moment.
    if (const Ref<Node> blink = figure.Find(blink_)) blink->Restart();
    Trace(figure, GetNode());
}

void Likeness::Trace(const Node& original, Node& copy) const {
    const Ref<SpriteRenderer> look = original.Get<SpriteRenderer>();
    // A node without a visible sprite still gets its copy, because its children's poses are
    // relative to it.
    if (look && look->IsEnabled() && look->sprite) {
        auto& traced = copy.Add<SpriteRenderer>();
        look->Type().description.Copy(static_cast<Component*>(&traced), static_cast<Component*>(look.Get()), Remap());
        if (untouched_) traced.sprite = WithFreshTexture(*look->sprite);
    }
    if (const auto tint = original.Get<Tint>()) copy.Add<Tint>().color = tint->color;
    for (const auto& child : original.Children()) {
        // An inactive child is left out with everything below it.
        if (!child->IsActive()) continue;
        Node& childCopy = copy.AddChild(child->Name());
        // Poses are copied for children only. The root's own pose is never read, which is why her
        // place in the level doesn't matter.
        childCopy.SetLocalPose(child->LocalPose());
        Trace(*child, childCopy);
    }
}

}  // namespace core
