/*
 * Opens the disc before any line can be drawn, takes its areas from the style picked there, and
 * ends by passing to the left hand before it turns Used.
 */
#pragma once

#include "tools/makeup/eye_brush_tool.h"

namespace tools {

/// Liquid eyeliner, in a style from the disc.
class EyeBlack final : public EyeBrushTool {
public:
    static void Describe(Schema<EyeBlack>& schema);

    EyeBlack() : EyeBrushTool(0.8F) {}

    Ref<ColorDisc> StyleDisc() const override { return colorDisc; }
    void LipstickEnableEnd() override;

    void Check(ContentCheck& check) const override;

private:
    void StateOnReady() override;
    void OnStyleChosen();
    void StateOnUsing() override;
    void StateOnUsed() override;
    void Complete(const Dirt_Face& area) override;
    void PointAtOpenArea() const;
    // The base's Complete calls this once no area is left open.
    void EndWork() override { Start(HandBack()); }
    Routine HandBack();

    Ref<ColorDisc> colorDisc;
};

}  // namespace tools
