#pragma once

#include "tools/common/skeleton_tool.h"

namespace tools {

/// Shears that are carried from one of the skeleton's hair dots to the next; its four overgrown parts drop in turn.
class Scissor final : public SkeletonTool {
public:
    static void Describe(Schema<Scissor>& schema);
    void Check(ContentCheck& check) const override;

    Refs<Node> Goals() const override;

private:
    void OnEnable() override { dotCount = 0; }
    /// A press while they wait in the tray takes them out at once, as a finger held since does not.
    void OnPress() override { SkeletonTool::OnPress(); }
    void OnDrag() override;
    void OnRelease() override {
        heldFromBefore_ = false;
        ToolTemp::OnRelease();  // NOLINT(bugprone-parent-virtual-call): as the drag
    }
    void StateOnReady() override;
    void StateOnMoving() override;
    void StateOnUsing() override;
    void StateOnUsed() override;
    void OnReset() override;

    /// Makes the current dot the trigger and frames its part. False when no dot is left.
    bool FindDot();
    void Lift();
    /// Sends the hint to the current dot: at once, if it is there already.
    void PointAtDot();
    Routine DoWork();
    Routine Approach();
    Routine MoveBeside(Vec4 anchors, Vec3 position, float degrees);
    void FinishCut();
    void Drop(Ref<Node> part, float height);

    /// The lower blade, which slips behind the hair that is cut.
    Ref<SpriteRenderer> downSprite;
    /// The current one of the skeleton's `hairDots`.
    int dotCount = 0;
    /// It became Moving with no finger down, and is lifted at the first touch.
    bool awaitsTouch_ = false;
    /// The finger that is down went down before it became Moving, and does not lift it.
    bool heldFromBefore_ = false;
};

}  // namespace tools
