#pragma once

#include "tools/common/area_tool.h"
#include "tools/common/texture_painter.h"

namespace tools {

/// A cushion compact. The puff is dipped three times, and then every pat stamps the face.
class airCushion final : public AreaTool, public TexturePainter {
public:
    static void Describe(Schema<airCushion>& schema);

    static constexpr PainterRules kPainting{.columnsPerYield = 10, .gradientStep = 0.5F, .CompleteSchedule = 0.85F};

    airCushion() : TexturePainter(*this, kPainting) {}

    /// One dip.
    void PuffDipping();
    /// One pat.
    void Work();

    void Check(ContentCheck& check) const override;

private:
    void OnFrame() override;
    void StateOnReady() override;
    void StateOnMoving() override;
    void DelayOnMoving(bool Limit) override;
    void StateOnUsing() override;
    void StateOnUsed() override;
    void JudgResult() override;
    bool IsOpen(const Dirt_Face& area) const override;

    void TakeUpBox();
    void PutPuffInBox();
    Routine MovePuffToMouse();
    void ShowPatEffect() const;
    void ShowFinishedFace();
    bool IsCovered(const Dirt_Face& area) const;
    void PointAtNextBlotch();
    void PointAtBareSkin();

    Ref<Node> BoxObj;
    /// The puff as it lies in the compact, and as the hand holds it.
    Ref<Node> powderPuff;
    Ref<Node> Puff;
    /// One is copied at each pat.
    Refs<Node> effect;

    int PuffDippingTime = 0;
    bool boxIsDown_ = false;
    /// The blotch that the hint and the frame are on.
    std::size_t pointedBlotch_ = 0;
};

}  // namespace tools
