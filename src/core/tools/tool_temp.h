#pragma once

#include "core/tools/tool_base.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"

namespace core {

/// The family of tools that bob in their tray, are picked up with a wiggle, sit right under the finger and start
/// working when their own tip reaches the trigger point.
class ToolTemp : public ToolBase {
public:
    static void Describe(Schema<ToolTemp>& schema);

    /// The tip that has to reach `triggerTrans`.
    Ref<Node> trigger_point;

protected:
    void OnCreate() override;
    void OnPress() override {}
    void OnDrag() override;
    void OnRelease() override;

    void StateOnDisable() override;
    void StateOnReady() override;
    void StateOnMoving() override;
    void StateOnUsing() override;
    void StateOnUsed() override;
    void OnReset() override;

    /// Sets the bobbing up, paused.
    void Jump();
    /// Pauses or resumes the bobbing.
    void Pause(bool pause);
    /// Wiggles `tag`, then allows dragging and calls back. A second call starts over.
    void Sequence_Take(Node& tag, bool right, const Callback<>& back = {});
    void StopTaking() const { doTake_.Kill(); }
    /// Plays a state of the tool's own animator and calls back near its end. An unknown state does nothing at all.
    void PlayingHandAnimaotr(const std::string& key, const Callback<>& back = {});
    /// Puts the tool under the finger, if it may be dragged just now.
    bool FollowFinger();
    /// Where a carried thing goes.
    static Vec3 FingerPosition();
    static bool IsVideoLayout();
    static void FindTagCamera();
    static void ResetCamera();

    Ref<Animator> _animator;

private:
    Routine AnimatorBack(Callback<> back);
    void LogStep(std::string_view step) const;

    Tween jump_;
    Tween doTake_;
};

}  // namespace core
