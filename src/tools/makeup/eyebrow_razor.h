#pragma once

#include "tools/makeup/brow_tool.h"

namespace tools {

/// Shaves the old brows into a shape from the disc.
class EyebrowRazor final : public BrowTool {
public:
    static void Describe(Schema<EyebrowRazor>& schema);

    EyebrowRazor() : BrowTool(GradientType::FadeIn) {}

    Ref<ColorDisc> StyleDisc() const override { return colorDisc; }

    void Check(ContentCheck& check) const override;

private:
    void StateOnReady() override;
    void OnStyleChosen();
    void Complete(const Dirt_Face& area) override;

    Ref<ColorDisc> colorDisc;
};

}  // namespace tools
