#pragma once

#include "core/ui/effects/x_tweener.h"
#include "engine/ui/layout.h"

namespace core {

/// The size of the `Box` on its node.
class XTweenSize final : public XTweenOf<Vec2> {
public:
    XTweenSize() : XTweenOf(Vec2(0)) {}

private:
    Vec2 Present() const override { return GetNode().Get<Box>()->size; }
    void ObjectType() override { GetNode().Get<Box>()->size = value; }
};

/// One side of the `Box` on its node.
template <int kAxis>
class XTweenSide : public XTweenOf<float> {
public:
    XTweenSide() : XTweenOf(100) {}

private:
    float Present() const override { return GetNode().template Get<Box>()->size[kAxis]; }
    void ObjectType() override { GetNode().template Get<Box>()->size[kAxis] = value; }
};

class XTweenWidth final : public XTweenSide<0> {};
class XTweenHeight final : public XTweenSide<1> {};

/// A widget's position from its anchor.
class XTweenPosition final : public XTweenOf<Vec3> {
public:
    static void Describe(Schema<XTweenPosition>& schema);
    XTweenPosition() : XTweenOf(Vec3(0)) {}

    /// Adds the node's world position, as it is when the tween is reset, to both end points.
    bool relativeToObject = false;

private:
    void SetValue() override;
    Vec3 Present() const override { return GetNode().LocalPosition(); }
    void ObjectType() override { GetNode().SetLocalPosition({value.x, value.y, Present().z}); }
};

/// The node's rotation in the world.
class XTweenRotation final : public XTweenOf<Vec3> {
public:
    XTweenRotation() : XTweenOf(Vec3(0)) {}

private:
    Vec3 Present() const override { return GetNode().Rotation(); }
    void ObjectType() override { GetNode().SetRotation(value); }
};

/// The node's own scale.
class XTweenScale final : public XTweenOf<Vec3> {
public:
    XTweenScale() : XTweenOf(Vec3(1)) {}

private:
    Vec3 Present() const override { return GetNode().LocalScale(); }
    void ObjectType() override { GetNode().SetLocalScale(value); }
};

}  // namespace core
