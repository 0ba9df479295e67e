#include "tools/makeup/eyeliner.h"

#include "core/flow/level_manager.h"
#include "core/tools/tool_tip_hand.h"
#include "engine/scene/schema.h"

namespace tools {

void eyeliner::Describe(Schema<eyeliner>& schema) {
    schema.Extends<BrushTool>();
    schema.Required("cover", &eyeliner::cover);
}

void eyeliner::Check(ContentCheck& check) const {
    BrushTool::Check(check);
    if (const auto parts = PartsToCheck()) CheckAreas(check, parts->Eyeliner, "Eyeliner");
}

void eyeliner::StateOnReady() {
    BrushTool::StateOnReady();
    SetAreas(CustomerParts().Eyeliner);
    Assemble();
    pen->SetActive(false);
    cover->SetActive(true);
}

void eyeliner::OnFrame() {
    BrushTool::OnFrame();
    // The pen glides up to the finger and drops into the hand as the cap comes off: until it is first drawn, the hint
    // keeps to it, unless it has made way for the finger.
    if (State() == ToolState::Moving && Hint() && Hint()->GetNode().IsActive()) {
        Hint()->SetToolTip(OnThePen(), true);
    }
}

Vec2 eyeliner::OnThePen() const {
    return rightHandDot ? Vec2(rightHandDot->Position()) : Vec2(Position());
}

void eyeliner::DelayOnMoving(bool Limit) {
    BrushTool::DelayOnMoving(Limit);
    // The cap comes off only while a finger is down: the hint presses on the pen until it is open. The tool's own
    // point lies well below the pen until then.
    PointNewHint(OnThePen());
    Hint()->SetToolTip(OnThePen(), true);
}

void eyeliner::StateOnUsing() {
    BrushTool::StateOnUsing();
    // The pen waits in hand: the hint and the frame show the lid to line.
    PointAtFirstArea();
}

void eyeliner::Complete(const Dirt_Face& area) {
    BrushTool::Complete(area);
    LeadToOpenAreas();
}

void eyeliner::LipstickEnableEnd() {
    BrushTool::LipstickEnableEnd();
    cover->SetActive(false);
}

void eyeliner::StateOnUsed() {
    BrushTool::StateOnUsed();
    cover->SetActive(true);
}

}  // namespace tools
