#pragma once

#include "tools/makeup/dab_tool.h"

namespace tools {

/// Rubs away swellings, dirt, wrinkles or the concealer's cream, according to its id.
class PowderPuff final : public DabTool {
public:
    PowderPuff() : DabTool(GradientType::Fading) {}

    void Check(ContentCheck& check) const override;

private:
    void StateOnReady() override;
    void StateOnMoving() override;
    void StateOnUsing() override;
    bool Step(const Dirt_Face& area) override;
    void Complete(const Dirt_Face& area) override;
    void SetWorking(bool working) override;
};

}  // namespace tools
