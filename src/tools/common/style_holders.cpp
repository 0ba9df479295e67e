/*
 * Lets a style id pick one entry from a component's list. Hair and lip holders remember the pick
 * and switch its node on, while the brow swaps the picture of its single renderer. The sprites
 * that come back can go through NodesOf to become the node list that a painter starts with.
 */
#include "tools/common/style_holders.h"

#include "engine/graphics/sprite.h"
#include "engine/scene/schema.h"

namespace tools {
namespace {

/// Empty when the id is out of range.
template <class Style>
Style StyleAt(const std::vector<Style>& styles, int id) {
    // With three styles, ids 0 to 2 are valid. The sign test has to come before the cast, which
    // would turn -1 into a huge index.
    return id >= 0 && id < std::ssize(styles) ? styles[static_cast<std::size_t>(id)] : Style{};
}

Ref<SpriteRenderer> GlossOf(const SpriteRenderer& shape) {
    // Null if the shape has no child; only the first child is looked at.
    const auto& children = shape.GetNode().Children();
    return children.empty() ? nullptr : children.front()->Get<SpriteRenderer>();
}

}  // namespace

Refs<Node> NodesOf(const Refs<SpriteRenderer>& sprites) {
    Refs<Node> nodes;
    // Keeps order and duplicates. Each entry must be set, since it is dereferenced.
    for (const Ref<SpriteRenderer>& sprite : sprites) nodes.emplace_back(sprite->GetNode());
    return nodes;
}

void DIYHairStainItem::Describe(Schema<DIYHairStainItem>& schema) {
    schema.Required("StainSprite", &DIYHairStainItem::StainSprite);
    schema.Optional("FillSprite", &DIYHairStainItem::FillSprite);
}

void DIYHairItem::Describe(Schema<DIYHairItem>& schema) {
    schema.Required("diySprite", &DIYHairItem::diySprite);
    schema.Optional("controlSprite", &DIYHairItem::controlSprite);
    schema.Optional("FoamObj", &DIYHairItem::FoamObj);
}

Ref<DIYHairStainItem> DIYHairItem::SetSprite(int id) {
    const Ref<DIYHairStainItem> style = StyleAt(diySprite, id);
    // An empty slot in the list is treated like an id out of range.
    if (!style) return nullptr;
    controlSprite = style;
    style->GetNode().SetActive(true);
    return style;
}

void DIYLipstickItem::Describe(Schema<DIYLipstickItem>& schema) {
    schema.Required("diySprite", &DIYLipstickItem::diySprite);
}

void DIYLipstickItem::Check(ContentCheck& check) const {
    for (const Ref<SpriteRenderer>& shape : diySprite) {
        // SetSprite passes the gloss on untested, so a missing one has to be caught here.
        check.Require(static_cast<bool>(GlossOf(*shape)), shape->GetNode().Name() + " needs its gloss as first child");
    }
}

Refs<SpriteRenderer> DIYLipstickItem::SetSprite(int id) {
    const Ref<SpriteRenderer> shape = StyleAt(diySprite, id);
    if (!shape) return {};
    controlSprite = shape;
    shape->GetNode().SetActive(true);
    // The order matters to callers: the shape to paint, then its gloss.
    return {shape, GlossOf(*shape)};
}

void DIYEyebrow::Describe(Schema<DIYEyebrow>& schema) {
    schema.Required("spriteRenderer", &DIYEyebrow::spriteRenderer);
    schema.Required("diySprite", &DIYEyebrow::diySprite);
}

void DIYEyebrow::SetSprite(int id) {
    if (const auto style = StyleAt(diySprite, id)) spriteRenderer->sprite = style;
}

}  // namespace tools
