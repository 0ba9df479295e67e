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

// In easy mode the brush has flown to the first line by itself, and draws it while a finger is down anywhere: it no
// longer follows a drag, which took it off the eye and carried it far from the finger, and the hint goes with it from
// the tray to the line, which is framed, as it then goes to each line still to draw.
void EyeBlack::StateOnUsing() {
    EyeBrushTool::StateOnUsing();
    if (!EasyMode) return PointAtFirstArea();
    isCanDrag = false;
    PointAtOpenArea();
}

void EyeBlack::Complete(const Dirt_Face& area) {
    EyeBrushTool::Complete(area);
    if (EasyMode) PointAtOpenArea();
}

void EyeBlack::PointAtOpenArea() const {
    const Dirt_Face* open = FirstOpenArea();
    if (!open) return;
    MoveHint(open->Position());
    open->DrawFrame();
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
