/*
 * Brushes colour onto the rouges areas for tool id 3014 and onto the bodyFace areas for other ids.
 */
#include "tools/makeup/rouge.h"

#include "core/flow/level_manager.h"
#include "engine/scene/schema.h"

namespace tools {
namespace {

constexpr int kCheeksToolId = 3014;

}  // namespace

void Rouge::Describe(Schema<Rouge>& schema) {
    schema.Extends<BrushTool>();
    schema.Optional("RoundFloat", &Rouge::RoundFloat);
    schema.Method("EnableEnd", &Rouge::EnableEnd);
}

void Rouge::Check(ContentCheck& check) const {
    BrushTool::Check(check);
    if (const auto parts = PartsToCheck()) CheckAreas(check, TargetsOn(*parts), "rouges or bodyFace");
}

const Refs<Node>& Rouge::TargetsOn(const RoleSpritePath& parts) const {
    return ToolId == kCheeksToolId ? parts.rouges : parts.bodyFace;
}

void Rouge::StateOnReady() {
    BrushTool::StateOnReady();
    // RoundFloat can come from the schema, so the rules are set here and not in the constructor,
    // as eyeliner does.
    rules = {.distance = RoundFloat, .height = RoundFloat};
    SetAreas(TargetsOn(CustomerParts()));
    Assemble();
    pen->SetActive(false);
}

// Replaces the base class's version instead of extending it, so packing up, freeing both hands and
// StartTool are done here.
void Rouge::StateOnUsed() {
    PackUp();
    ReleaseHand(Hand::Left);
    ReleaseHand(Hand::Right);
    Customer().StartTool();
}

}  // namespace tools
