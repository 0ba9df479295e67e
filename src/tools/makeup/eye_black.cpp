#include "tools/makeup/eye_black.h"

#include "core/flow/level_manager.h"
#include "core/tools/color_disc.h"
#include "engine/scene/schema.h"

namespace tools {

void EyeBlack::Describe(Schema<EyeBlack>& schema) {
    schema.Extends<BrushTool>();
    schema.Required("colorDisc", &EyeBlack::colorDisc);
}

void EyeBlack::Check(ContentCheck& check) const {
    EyeBrushTool::Check(check);
    const auto parts = PartsToCheck();
    if (!parts) return;
    CheckAreas(check, parts->Eyeliner, "Eyeliner", 2);
    CheckStyles(check, *colorDisc, parts->Eyeliner.size() / 2, "Eyeliner");
}

void EyeBlack::StateOnReady() {
    EyeBrushTool::StateOnReady();
    SetColliderEnabled(false);
    OpenDisc(*colorDisc, {this, [this] { OnStyleChosen(); }});
}

void EyeBlack::OnStyleChosen() {
    SetAreas(CustomerParts().getEyeLiner(colorDisc->chooseItem->ColorId));
    TriggerAtFirstAreaIfEasy();
    Assemble();
    ResumeAfterDisc();
}

void EyeBlack::LipstickEnableEnd() {
    EyeBrushTool::LipstickEnableEnd();
    ReleaseHand(Hand::Left);
}

void EyeBlack::StateOnUsing() {
    EyeBrushTool::StateOnUsing();
    if (!EasyMode) PointAtFirstArea();
}

Routine EyeBlack::HandBack() {
    isCanDrag = false;
    GetNode().SetParent(HandOf(Hand::Left).GetNode());
    co_await Seconds(kEndSeconds);
    ReleaseHand(Hand::Right);
    if (State() == ToolState::Using) SetState(ToolState::Used);
}

void EyeBlack::StateOnUsed() {
    PackUp();
    Customer().StartTool();
}

}  // namespace tools
