#pragma once

#include "engine/input/pointer.h"

namespace engine {

/// A shape in its node's space that can be pressed. The one nearest the camera gets the press.
class Collider : public HitArea {
public:
    static void Describe(Schema<Collider>& schema);

    bool Contains(Vec2 worldPoint) const;
    std::optional<Hit> HitTest(Vec2 screenPoint) const override;

    /// From the node to the shape's centre.
    Vec2 offset{};

private:
    virtual bool Holds(Vec2 fromCentre) const = 0;
};

class BoxCollider final : public Collider {
public:
    static void Describe(Schema<BoxCollider>& schema);

    Vec2 size{1, 1};

private:
    bool Holds(Vec2 fromCentre) const override { return Rect::Around({}, size).Contains(fromCentre); }
};

class CircleCollider final : public Collider {
public:
    static void Describe(Schema<CircleCollider>& schema);

    float radius = 0.5F;

private:
    bool Holds(Vec2 fromCentre) const override { return glm::length(fromCentre) <= radius; }
};

}  // namespace engine
