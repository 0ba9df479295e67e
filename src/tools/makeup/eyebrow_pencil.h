#pragma once

#include "tools/common/texture_painter.h"
#include "tools/makeup/brow_tool.h"

namespace tools {

/// The player picks a brow shape and colours it in until done. In easy mode it works like the other brow tools.
class EyebrowPencil final : public BrowTool, public TexturePainter {
public:
    static void Describe(Schema<EyebrowPencil>& schema);

    static constexpr PainterRules kPainting{.columnsPerYield = 10,
                                            .fillPreparation = Preparation::None,
                                            .waitBeforeBrush = 0.5F,
                                            .fillRule = FillRule::Tint,
                                            .gradientStep = 0.2F};

    EyebrowPencil() : BrowTool(GradientType::None), TexturePainter(*this, kPainting) {}

    Ref<ColorDisc> StyleDisc() const override { return colorDisc; }

    void Check(ContentCheck& check) const override;

private:
    void OnFrame() override;
    void StateOnReady() override;
    void OnStyleChosen();
    void SetColor(Color color);
    void OnPrepared() override;
    Routine OfferPalette();
    void DelayOnMoving(bool Limit) override;
    void ShowWhereToStart() override { PointNewHint(areas.at(0).Position()); }
    void Complete(const Dirt_Face& area) override;
    void OnDone();
    void StateOnUsed() override;

    Ref<ColorDisc> colorDisc;
    /// The parts of the pencil that show the chosen colour.
    Refs<SpriteRenderer> ToolColor;
};

}  // namespace tools
