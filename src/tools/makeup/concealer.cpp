/*
 * Runs the dabbing loop of DabTool over the customer's Cream nodes: AddCream does the work of each
 * step, and a finished node is left switched on.
 */
#include "tools/makeup/concealer.h"

#include "core/flow/level_manager.h"
#include "engine/scene/schema.h"

namespace tools {

void Concealer::Describe(Schema<Concealer>& schema) {
    schema.Extends<AnimatedTool>();
    schema.Required("BoxObj", &Concealer::BoxObj);
    schema.Method("EnableEnd", &Concealer::EnableEnd);
}

void Concealer::Check(ContentCheck& check) const {
    DabTool::Check(check);
    if (const auto parts = PartsToCheck()) CheckAreas(check, parts->Cream, "Cream");
}

void Concealer::StateOnReady() {
    DabTool::StateOnReady();
    SetAreas(CustomerParts().Cream);
    RestartToolAni();
}

void Concealer::DelayOnMoving(bool Limit) {
    DabTool::DelayOnMoving(Limit);
    PointAtFirstArea();
}

// The box is hidden here, not set down beside the customer as a BrushTool's box is, so nothing has
// to bring it back down from a table.
void Concealer::EnableEnd() {
    isEnable = false;
    BoxObj->SetActive(false);
    ReleaseHand(Hand::Left);
}

void Concealer::Complete(const Dirt_Face& area) {
    DabTool::Complete(area);
    area.Dirt->SetActive(true);
}

}  // namespace tools
