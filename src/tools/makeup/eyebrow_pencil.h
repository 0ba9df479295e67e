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

    /// The share of a brow's texels in full colour at which it counts as coloured in.
    static constexpr float kColouredIn = 0.85F;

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
    /// Shows how much of the new brows is coloured in, and leads from a brow that is to the next, then to the done
    /// button.
    void JudgResult() override;
    /// As any tool's, but the lead also lands on a brow from as far beyond its picture as the brush reaches: a brow is
    /// far thinner than its frame, and a stroke inside the frame that only grazed it painted nothing.
    Vec2 ReadScreenPositionTextureColor(Vec2 screenPoint, Vec2 picPosition, Vec2 picSize,
                                        const Texture& texture) const override;
    void OnDone();
    void StateOnUsed() override;

    Ref<ColorDisc> colorDisc;
    /// The parts of the pencil that show the chosen colour.
    Refs<SpriteRenderer> ToolColor;
    /// For each brow, in the order of the areas, how many of the painter's sprites are its own, and whether they are
    /// coloured in.
    std::vector<std::size_t> stainsOfBrow_;
    std::vector<bool> colouredIn_;
};

}  // namespace tools
