#pragma once

#include "core/tools/animated_tool.h"
#include "tools/common/texture_painter.h"

namespace tools {

/// A packet of wipes. The hands draw one out, and the player rubs the stains away with it.
class CleansingWipe final : public AnimatedTool, public TexturePainter {
public:
    static void Describe(Schema<CleansingWipe>& schema);

    CleansingWipe() : TexturePainter(*this, {}) {}

    /// The lid is off: the right hand goes for the wipe.
    void HideLid();
    /// The wipe is out.
    void EnableEnd();

    void Check(ContentCheck& check) const override;

private:
    void OnFrame() override;
    void StateOnReady() override;
    void StateOnMoving() override;
    void DelayOnMoving(bool Limit) override;
    void StateOnUsing() override;
    void StateOnUsed() override;
    void JudgResult() override;
    Routine DelayEndWork();
    /// Once the stain that the hint points at is wiped away, the hint goes on to one that is not.
    void KeepHintOnDirt();

    Ref<Node> rightHandDot1;
    /// The packet, and the wipe.
    Ref<Node> container;
    Ref<Node> comb;

    Refs<Node> HairStain;
    /// The stain that the hint points at.
    Ref<Node> hintedStain_;
    Vec3 containerDePos{};
    bool isWork = false;
};

}  // namespace tools
