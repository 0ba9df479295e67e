#pragma once

#include <optional>

#include "engine/animation/animatable.h"
#include "engine/scene/node.h"

namespace engine {

/// A widget's rectangle. Its pivot stands at the node's local position, counted from the anchor.
///
/// With neither `size` nor `span`, and on a node with no `Box`, the rectangle has the size of the node's picture or,
/// lacking one, of its parent.
class Box final : public Component {
public:
    static void Describe(Schema<Box>& schema);
    static Rect RectOf(const Node& node, Vec2 parentSize);

    /// Added to the share of the parent's size that `span` gives.
    Vec2 size{0};
    Vec2 span{0};
    /// In the parent's rectangle and in its own, from (0, 0), bottom left, to (1, 1).
    Vec2 anchor{0.5F};
    Vec2 pivot{0.5F};
    /// Drawn before its parent instead of after it: the plate behind a text.
    bool behind = false;
};

/// Fades its node and everything below it. A clip's `alpha` track reaches it.
class Group final : public Component, public Colored {
public:
    static void Describe(Schema<Group>& schema);

    Color GetColor() const override { return kWhite.WithAlpha(alpha); }
    void SetColor(const Color& color) override { alpha = color.a; }

    float alpha = 1;
};

/// Confines its node and everything below it to the node's rectangle, or to the filled part of its `Image`.
class Mask final : public Component {};

/// Keeps the active children side by side, centred, `pitch` apart. With no pitch they cut its width into equal parts.
class Row final : public Component {
public:
    static void Describe(Schema<Row>& schema);

    float pitch = 0;
    /// Stacks them from the top down instead.
    bool upright = false;

private:
    void OnEnable() override { Arrange(); }
    void OnAfterFrame() override { Arrange(); }
    void Arrange();
};

}  // namespace engine
