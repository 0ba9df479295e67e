/*
 * Keeps a tool's animator off at rest and restarts its node before switching it on.
 */
#include "core/tools/animated_tool.h"

#include "engine/input/input.h"
#include "engine/scene/schema.h"

namespace core {

void AnimatedTool::Describe(Schema<AnimatedTool>& schema) {
    schema.Extends<ToolBase>();
    schema.Required("ToolAni", &AnimatedTool::ToolAni);
}

void AnimatedTool::OnReset() {
    ToolBase::OnReset();
    ToolAni->SetEnabled(false);
}

void AnimatedTool::RestartToolAni() {
    ToolAni->GetNode().Restart();
    ToolAni->SetEnabled(true);
}

// Speed 0 leaves the animator enabled, so the motion resumes where it stopped when the finger
// returns.
bool AnimatedTool::RunToolAniWhileHeld(float speed) {
    const bool held = Global<Input>().IsPointerHeld();
    ToolAni->speed = held ? speed : 0;
    return held;
}

}  // namespace core
