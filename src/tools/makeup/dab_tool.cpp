/*
 * Drives the areas one after another: Complete passes the hint and frame on to the next open area,
 * and OnFrame ends the work when none is left.
 */
#include "tools/makeup/dab_tool.h"

#include "core/audio/vibration_controller.h"
#include "core/flow/level_manager.h"

namespace tools {

void DabTool::OnFrame() {
    ReadyOnDebugKey();
    if (!isCanDrag || State() != ToolState::Using) return;
    // Working runs first, so an area that it closes in this frame is already closed for the
    // search.
    if (Working() || FirstOpenArea() != nullptr) return;
    MoveHandToDefault(true);
    Start(DelayEndWork());
}

void DabTool::StateOnMoving() {
    AreaTool::StateOnMoving();
    if (!isToolEnable) ToolAni->SetTrigger("Move");
}

void DabTool::DelayOnMoving(bool Limit) {
    AreaTool::DelayOnMoving(Limit);
    ToolAni->SetTrigger("Move");
}

void DabTool::Complete(const Dirt_Face& area) {
    VibrationController::instance->Impact();
    if (const Dirt_Face* next = FirstOpenArea()) {
        MoveHint(next->Position());
        next->DrawFrame();
    }
    area.HideFrame();
}

void DabTool::StateOnUsed() {
    AreaTool::StateOnUsed();
    Customer().StartTool();
}

}  // namespace tools
