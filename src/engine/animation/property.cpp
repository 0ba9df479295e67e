/*
 * Reads and writes a node's animated properties in one common form, `PropertyValue`. Position,
 * depth, rotation, scale and activity come from the node itself; the others come from the first
 * component that implements the matching interface. `GetProperty` and `SetProperty` mirror each
 * other, so a value that was read can be written back. Properties that share storage, such as
 * position and depth or tint and alpha, each preserve the other's part.
 */
#include "engine/animation/property.h"

#include "engine/animation/animatable.h"
#include "engine/base/errors.h"

namespace engine {
namespace {

// Goes by interface rather than by concrete component type. Where several components match, the
// first in the node's list is used and the rest are ignored.
template <class Interface>
Interface* FindPart(const Node& node) {
    for (const auto& component : node.Components()) {
        if (auto* part = dynamic_cast<Interface*>(component.get())) return part;
    }
    return nullptr;
}

template <class Interface>
Interface& Part(const Node& node) {
    auto* part = FindPart<Interface>(node);
    if (part == nullptr) throw Fault(node.Path() + " shows nothing that could be animated so");
    return *part;
}

// Single values travel in x, the only component that `SetProperty` reads for them.
PropertyValue Number(auto number) {
    return {Vec3(number, 0, 0)};
}

}  // namespace

bool HasProperty(const Node& node, Property property) {
    switch (property) {
        case Property::Tint:
        case Property::Alpha:
            return FindPart<Colored>(node) != nullptr;
        case Property::Sprite:
            return FindPart<SpriteHolder>(node) != nullptr;
        case Property::Order:
            return FindPart<Ordered>(node) != nullptr;
        // What remains belongs to the node itself, so no component is needed.
        default:
            return true;
    }
}

PropertyValue GetProperty(const Node& node, Property property) {
    switch (property) {
        case Property::Position:
            // z is left at 0 because it belongs to `Depth`; writing a position keeps the node's
            // own z.
            return {Vec3(Vec2(node.LocalPosition()), 0)};
        case Property::Depth:
            return Number(node.LocalPosition().z);
        case Property::Rotation:
            return {node.LocalRotation()};
        case Property::Scale:
            return {node.LocalScale()};
        case Property::Tint: {
            const Color color = Part<Colored>(node).GetColor();
            return {Vec3(color.r, color.g, color.b)};
        }
        case Property::Alpha:
            return Number(Part<Colored>(node).GetColor().a);
        case Property::Sprite:
            return {{}, Part<SpriteHolder>(node).GetSprite()};
        case Property::Order:
            return Number(Part<Ordered>(node).GetOrder());
        case Property::Active:
            return Number(node.IsActive());
    }
    return {};
}

void SetProperty(Node& node, Property property, const PropertyValue& value) {
    const Vec3& n = value.numbers;
    switch (property) {
        case Property::Position:
            return node.SetLocalPosition({n.x, n.y, node.LocalPosition().z});
        case Property::Depth:
            return node.SetLocalPosition(Vec3(Vec2(node.LocalPosition()), n.x));
        case Property::Rotation:
            return node.SetLocalRotation(n);
        case Property::Scale:
            return node.SetLocalScale(n);
        case Property::Tint:
            // Reads the alpha back first, so that a tint and a fade can run side by side.
            return Part<Colored>(node).SetColor({n.x, n.y, n.z, Part<Colored>(node).GetColor().a});
        case Property::Alpha:
            return Part<Colored>(node).SetColor(Part<Colored>(node).GetColor().WithAlpha(n.x));
        case Property::Sprite:
            return Part<SpriteHolder>(node).SetSprite(value.sprite);
        case Property::Order:
            // The cast drops the fraction, so an order of 2.9 becomes 2 and the node moves up only
            // when 3 is reached.
            return Part<Ordered>(node).SetOrder(static_cast<int>(n.x));
        case Property::Active:
            // Anything but exactly 0 switches the node on, even 0.01.
            return node.SetActive(n.x != 0);
    }
}

}  // namespace engine
