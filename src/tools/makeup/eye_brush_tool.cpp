#include "tools/makeup/eye_brush_tool.h"

#include "core/audio/vibration_controller.h"
#include "core/flow/level_manager.h"

namespace tools {

void EyeBrushTool::OnFrame() {
    if (State() == ToolState::Using) WorkInEitherMode();
    PaceOpening();
}

// These call the area tool's glide without the brush's pick-up, which an eye brush does in its own order.
// NOLINTBEGIN(bugprone-parent-virtual-call)
void EyeBrushTool::DelayOnMoving(bool Limit) {
    if (!EasyMode) AreaTool::DelayOnMoving(Limit);
    pen->SetActive(true);
    TakePen();
}

void EyeBrushTool::LipstickEnableEnd() {
    BrushTool::LipstickEnableEnd();
    if (EasyMode) AreaTool::DelayOnMoving(false);
}
// NOLINTEND(bugprone-parent-virtual-call)

void EyeBrushTool::Complete(const Dirt_Face& area) {
    VibrationController::instance->Impact();
    Customer().ShowEffect(area.Dirt->Position());
    area.Dirt->SetActive(true);
    if (FirstOpenArea() == nullptr) EndWork();
    LeadToOpenAreas();
    area.HideFrame();
}

}  // namespace tools
