/*
 * Rubs areas away with a puff whose targets and manner are looked up by ToolId in kVariants. Ready
 * collects and resets the areas, a Step may vibrate, and Complete hides the finished area. The
 * variant is looked up afresh where it is needed rather than stored, so the table is the place to
 * change how a puff behaves.
 */
#include "tools/makeup/powder_puff.h"

#include "core/audio/vibration_controller.h"
#include "core/flow/level_manager.h"

namespace tools {
namespace {

struct Variant {
    int toolId;
    Refs<Node> RoleSpritePath::*targets;
    /// An effect marks each finished area.
    bool sparkles;
    /// It works without a pause from the moment it is in use.
    bool runsOn;
    bool vibrates;
};

constexpr std::array kVariants{
    Variant{4005, &RoleSpritePath::Swelling, true, false, true},
    Variant{4007, &RoleSpritePath::dirt, false, true, true},
    Variant{4010, &RoleSpritePath::wrinkle, true, true, true},
};
constexpr Variant kForCream{0, &RoleSpritePath::Cream, false, false, false};

// An id outside the table falls back to the cream: 4007 gives dirt, while 4006 gives Cream with no
// effect, no vibration and no continuous run.
const Variant& VariantOf(int toolId) {
    const auto* found = std::ranges::find(kVariants, toolId, &Variant::toolId);
    return found == kVariants.end() ? kForCream : *found;
}

}  // namespace

void PowderPuff::Check(ContentCheck& check) const {
    DabTool::Check(check);
    if (const auto parts = PartsToCheck()) CheckAreas(check, (*parts).*VariantOf(ToolId).targets, "list for this puff");
}

void PowderPuff::StateOnReady() {
    DabTool::StateOnReady();
    SetAreas(CustomerParts().*VariantOf(ToolId).targets);
    for (const Dirt_Face& area : areas) area.dirtScript->OnReset();
    RestartToolAni();
}

void PowderPuff::StateOnMoving() {
    DabTool::StateOnMoving();
    PointAtFirstArea();
}

void PowderPuff::StateOnUsing() {
    DabTool::StateOnUsing();
    if (VariantOf(ToolId).runsOn) ToolAni->SetTrigger("Work");
}

// A puff that runs on got its Work trigger in StateOnUsing, so starting and stopping over areas is
// ignored.
void PowderPuff::SetWorking(bool working) {
    if (!VariantOf(ToolId).runsOn) DabTool::SetWorking(working);
}

bool PowderPuff::Step(const Dirt_Face& area) {
    if (VariantOf(ToolId).vibrates) VibrationController::instance->Impact();
    return DabTool::Step(area);
}

void PowderPuff::Complete(const Dirt_Face& area) {
    if (VariantOf(ToolId).sparkles) Customer().ShowEffect(area.Dirt->Position());
    DabTool::Complete(area);
    area.Dirt->SetActive(false);
}

}  // namespace tools
