#pragma once

#include "core/tools/tool_base.h"
#include "engine/animation/animator.h"

namespace core {

/// A tool whose moving parts are driven by an animator on a child, which is off while the tool rests.
class AnimatedTool : public ToolBase {
public:
    static void Describe(Schema<AnimatedTool>& schema);

protected:
    void OnReset() override;

    /// Switches the animator on, at its entry state.
    void RestartToolAni();
    /// Runs the animator while a finger is down and freezes it otherwise. Returns whether one is down.
    bool RunToolAniWhileHeld(float speed = 1);

    Ref<Animator> ToolAni;
};

}  // namespace core
