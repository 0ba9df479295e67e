#include "tools/makeup/eyeliner.h"

#include "core/flow/level_manager.h"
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
