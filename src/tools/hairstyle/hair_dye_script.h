#pragma once

#include "tools/common/texture_painter.h"
#include "tools/hairstyle/dye_tool.h"

namespace tools {

/// Paints the style that the flat iron chose, in the palette's colours, until the player presses done.
class HairDyeScript final : public DyeTool, public TexturePainter {
public:
    static void Describe(Schema<HairDyeScript>& schema);

    HairDyeScript();
    void Check(ContentCheck& check) const override;
    void EnableEnd() override;

private:
    void OnFrame() override;
    void StateOnReady() override;
    void OnScooped() override;
    void OnPrepared() override;

    /// The hint draws a stroke down the hair, as the loaded brush is to go.
    void ShowStroke();
    Routine OfferPalette();
    void SetColor(Color color);
    void Done();
    Routine DelayEndWork();

    /// An earlier tool's disc, whose choice gives the first colour.
    Ref<ColorDisc> colorDisc;
    /// Where the hint's stroke down the hair begins and ends.
    Ref<Node> strokeFrom;
    Ref<Node> strokeTo;
    /// How long the finger has painted since the stroke was shown.
    float painted_ = 0;
};

}  // namespace tools
