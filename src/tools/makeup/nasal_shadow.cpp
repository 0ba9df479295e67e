/*
 * Sets the brush to work on the areas from getEyeShadow(0), without frames, and keeps the pen
 * hidden from Ready until DelayOnMoving.
 */
#include "tools/makeup/nasal_shadow.h"

#include "core/flow/level_manager.h"

namespace tools {

void NasalShadow::Check(ContentCheck& check) const {
    BrushTool::Check(check);
    if (const auto parts = PartsToCheck()) CheckAreas(check, parts->EyeShadow, "EyeShadow", 2);
}

void NasalShadow::StateOnReady() {
    BrushTool::StateOnReady();
    SetAreas(CustomerParts().getEyeShadow(0), Dirt_Face::Frame::None);
    Assemble();
    pen->SetActive(false);
}

// Shown first, so the base class already works with a visible pen.
void NasalShadow::DelayOnMoving(bool Limit) {
    pen->SetActive(true);
    BrushTool::DelayOnMoving(Limit);
}

}  // namespace tools
