#pragma once

#include "core/ui/effects/x_tweener.h"

namespace core {

/// The field of view of the camera on its node.
class XTweenFOV final : public XTweenOf<float> {
public:
    XTweenFOV() : XTweenOf(50) {}

private:
    void SetValue() override;
    float Present() const override;
    void ObjectType() override;
};

/// All that a transform tween blends. What a node has no component for is 0.
struct Stance {
    Stance operator+(const Stance& other) const;
    Stance operator-(const Stance& other) const { return *this + other * -1; }
    Stance operator*(float factor) const;

    Vec3 position{0};
    Vec3 rotation{0};
    Vec3 scale{0};
    Vec2 size{0};
    Color background{0, 0, 0, 0};
    /// Field of view, near plane, far plane.
    Vec3 lens{0};
};

/// Takes its node from the place, turn, scale and size of one reference node to those of another.
class XTweenTransform : public XTweenOf<Stance> {
public:
    static void Describe(Schema<XTweenTransform>& schema);
    XTweenTransform() : XTweenOf({}) {}

    void SetFromValues() { from = StanceOf(*fromObject_); }
    void SetToValues() { to = StanceOf(*toObject_); }

protected:
    void SetValue() override;
    void ObjectType() override;

    Ref<Node> fromObject_;
    Ref<Node> toObject_;

private:
    static Stance StanceOf(const Node& node);
    Stance Present() const override { return StanceOf(GetNode()); }
};

/// The same between two cameras, with their background colours and lenses.
class XTweenTransformCamera final : public XTweenTransform {
    void SetValue() override;
    void ObjectType() override;
};

}  // namespace core
