/*
 * Works out how large a node's rectangle is and where a row puts its children. `RectOf` gives a
 * rectangle about the node's pivot, which `Placement::Child` then sets at the anchor. `Arrange`
 * writes the children's local positions directly, so on the row's axis it overrides whatever they
 * held.
 */
#include "engine/ui/layout.h"

#include "engine/scene/schema.h"
#include "engine/ui/graphic.h"

namespace engine {

void Box::Describe(Schema<Box>& schema) {
    schema.Optional("size", &Box::size);
    schema.Optional("span", &Box::span);
    schema.Optional("anchor", &Box::anchor);
    schema.Optional("pivot", &Box::pivot);
    schema.Optional("behind", &Box::behind);
}

Rect Box::RectOf(const Node& node, Vec2 parentSize) {
    const Ref<Box> box = node.Get<Box>();
    Vec2 extent = parentSize;
    if (box && (box->size != Vec2(0) || box->span != Vec2(0))) {
        // A span of (1, 0) with a size of (-40, 80) in a parent 1000 wide gives 960 by 80.
        extent = box->size + box->span * parentSize;
    } else if (const Ref<Graphic> graphic = node.Get<Graphic>()) {
        extent = graphic->NaturalSize().value_or(parentSize);
    }
    const Vec2 corner = -extent * (box ? box->pivot : Vec2(0.5F));
    return {corner, corner + extent};
}

void Group::Describe(Schema<Group>& schema) {
    schema.Optional("alpha", &Group::alpha);
}

void Row::Describe(Schema<Row>& schema) {
    schema.Optional("pitch", &Row::pitch);
    schema.Optional("upright", &Row::upright);
}

void Row::Arrange() {
    const auto& children = GetNode().Children();
    const auto shown = std::ranges::count_if(children, &Node::IsActive);
    const Ref<Box> box = GetNode().Get<Box>();
    // A width of 400 with three children shown gives a step of 100, and so positions -100, 0 and
    // 100.
    const float step = pitch == 0 && box ? box->size.x / static_cast<float>(shown + 1) : pitch;
    float along = -step * static_cast<float>(shown - 1) / 2;
    for (const auto& child : children) {
        if (!child->IsActive()) continue;
        const Vec3 at = child->LocalPosition();
        child->SetLocalPosition(upright ? Vec3(at.x, -along, 0) : Vec3(along, at.y, 0));
        along += step;
    }
}

}  // namespace engine
