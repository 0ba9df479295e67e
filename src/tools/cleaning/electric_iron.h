#pragma once

#include "tools/common/spot_tool.h"

namespace tools {

/// An iron that is passed over some points of the hair and then pressed once, which swaps the hair for a neat one.
class ElectricIron final : public SpotTool {
public:
    static void Describe(Schema<ElectricIron>& schema);
    void Check(ContentCheck& check) const override;

    Refs<Node> Goals() const override { return State() == core::ToolState::Moving ? targets : Refs<Node>(); }

private:
    void OnFirstFrame() override { triggerTrans = trig; }
    void StateOnReady() override;
    void StateOnMoving() override;
    void StateOnUsing() override;
    void StateOnUsed() override;
    void OnReset() override;
    void TestTrigger() override;
    void PlayDabSound() override;
    Routine LeaveMark() override;
    /// Sends the hint to the point still to pass over that is nearest the plates.
    void PointAtTarget();

    /// What the press hides.
    Ref<Node> trig;
    /// What it shows. A dashed frame below it marks the work.
    Ref<SpriteRenderer> hair;
    Refs<Node> stars;
    /// The points still to pass over.
    Refs<Node> targets;
};

}  // namespace tools
