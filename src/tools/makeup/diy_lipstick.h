#pragma once

#include "tools/common/texture_painter.h"
#include "tools/makeup/lip_tool.h"

namespace tools {

/// The player picks a lip shape, paints it in any colours, and may press done once most of it is covered.
class DiyLipstick final : public LipTool, public TexturePainter {
public:
    static void Describe(Schema<DiyLipstick>& schema);

    static constexpr PainterRules kPainting{
        .showsEachRecorded = false, .waitBeforeBrush = 0.5F, .CompleteSchedule = 0.8F};

    DiyLipstick() : TexturePainter(*this, kPainting) {}

    Ref<ColorDisc> StyleDisc() const override { return colorDisc; }

    void Check(ContentCheck& check) const override;

private:
    void OnFrame() override;
    void StateOnReady() override;
    void OnStyleChosen();
    void InitLips(const Refs<SpriteRenderer>& drawSprite);
    void SetColor(Color color);
    void OnRecorded() override;
    void OnPrepared() override;
    void JudgResult() override;
    void PointAtBareLips(const PixelsInfo& gloss) const;
    void OnDone();
    void HideLipsFrame() const;

    /// The tip, which shows the chosen colour.
    Ref<SpriteRenderer> lipstickColor;
    Ref<ColorDisc> colorDisc;
};

}  // namespace tools
