#pragma once

#include "engine/animation/animatable.h"
#include "engine/scene/component.h"

namespace engine {

/// Multiplies the colour of everything drawn at or below its node.
class Tint final : public Component, public Colored {
public:
    static void Describe(Schema<Tint>& schema);

    Color GetColor() const override { return color; }
    void SetColor(const Color& value) override { color = value; }

    Color color;
};

}  // namespace engine
