#pragma once

#include "tools/common/skeleton_tool.h"

namespace tools {

/// A tool that is carried to one spot after another, and stops at each to dab it with its own animation.
class SpotTool : public SkeletonTool {
public:
    static void Describe(Schema<SpotTool>& schema);
    void Check(ContentCheck& check) const override;

    Refs<Node> Goals() const override { return State() == core::ToolState::Moving ? triggers : Refs<Node>(); }

protected:
    /// As far as the dashed frame drawn round a spot, whose edges stand a tenth of a unit outside a 0.44 square: a tip
    /// let go inside the frame, but further than a fifth of a unit from the spot's middle, used to be refused.
    static constexpr float kReach = 0.32F;
    static constexpr float kDabSeconds = 1;

    /// A finger lifted before the tool has come to it carried nothing: the pick-up goes on.
    void OnRelease() override;
    /// Starts work at the first of `triggers` that is within reach, which becomes `triggerTrans`.
    void TestTrigger() override;
    /// If the tool is Moving on from a spot, frees it for the next and returns true.
    bool LeaveSpot();

    /// The dab. Afterwards the tool is Moving again or, with no spot left, Used.
    Routine WaitTime();
    virtual void PlayDabSound() {}
    /// What the dab does to the customer.
    virtual Routine LeaveMark() { co_return; }

    /// A tool put back waits to be taken again: a hint once shown stays on the first spot still to dab, and every such
    /// spot keeps its frame.
    void KeepPointing();
    /// Frames every spot still to dab and sends the hint to the first of them.
    void PointAtSpots();
    /// Takes the frames off `spots` and hides the hint.
    void StopPointing(const Refs<Node>& spots);
    /// What carries the dashed frame of a spot.
    virtual Ref<Node> FramedPart(Ref<Node> spot) const { return spot; }

    /// The spots still to dab.
    Refs<Node> triggers;
};

}  // namespace tools
