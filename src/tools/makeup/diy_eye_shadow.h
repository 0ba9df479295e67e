#pragma once

#include "tools/common/texture_painter.h"
#include "tools/makeup/eye_brush_tool.h"

namespace tools {

/// The player picks a shape, loads the brush on a pan of the box, and blends colours over both lids until done.
class DiyEyeShadow final : public EyeBrushTool, public TexturePainter {
public:
    static void Describe(Schema<DiyEyeShadow>& schema);

    static constexpr PainterRules kPainting{.columnsPerYield = 10,
                                            .fillPreparation = Preparation::None,
                                            .waitBeforeBrush = std::nullopt,
                                            .fillRule = FillRule::SoftTint};

    DiyEyeShadow() : TexturePainter(*this, kPainting) {}

    Ref<ColorDisc> StyleDisc() const override { return colorDisc; }
    void LipstickEnableEnd() override;
    /// Whether the brush still has to take colour from a pan.
    bool NeedsColor() const { return GetColor && color_a < 1; }

    void Check(ContentCheck& check) const override;

    /// The pans; each has its colour as its tint.
    Refs<SpriteRenderer> boxColors;

private:
    void OnFrame() override;
    void StateOnReady() override;
    void OnStyleChosen();
    void InitLids();
    void SetColor(Color color);
    void OnPrepared() override { Start(OfferPalette()); }
    Routine OfferPalette();
    void StateOnUsing() override { isCanDrag = !EasyMode; }
    void PickUpColor();
    void DipInto(const SpriteRenderer& pan);
    void DiyWorking();
    /// The share of the lid's texels that carry colour.
    float Painted(const Dirt_Face& lid) const;
    void LeadToUnpaintedLid();
    void OnDone();

    Ref<SpriteRenderer> penHeadColor;
    Ref<DrawDashedLine> BoxDraw;
    Ref<ColorDisc> colorDisc;

    /// The brush has not yet come to an eye with a full load.
    bool GetColor = false;
    /// How full the brush is.
    float color_a = 0;
    /// Held seconds until the next stamp.
    float _t = 0;
};

}  // namespace tools
