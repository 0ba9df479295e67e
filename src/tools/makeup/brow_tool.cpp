/*
 * Treats the old brows as areas and pairs each with a new brow at the same index of a second list.
 * Ready fills both lists, OnFrame works until WorkInEitherMode reports the end, and Complete swaps
 * one brow for its partner. Step and PassOver turn a brow's own animation on and off in between.
 */
#include "tools/makeup/brow_tool.h"

#include "core/audio/vibration_controller.h"
#include "core/flow/level_manager.h"
#include "core/rig/draw_dashed_line.h"
#include "engine/scene/reader.h"

namespace tools {
namespace {

constexpr int kElectricToolId = 3001;
/// Works on the brows that another tool has already tidied.
constexpr int kSecondToolId = 3008;

}  // namespace

void BrowTool::Check(ContentCheck& check) const {
    AreaTool::Check(check);
    const auto parts = PartsToCheck();
    if (!parts) return;
    CheckAreas(check, OldBrowsOn(*parts), "list of old brows");
    // Complete looks up the new brow by the index of the old one, so with two old brows and one
    // new one the second lookup would be out of range.
    check.Require(OldBrowsOn(*parts).size() == parts->Eyebrow2.size(), "Eyebrow2 needs one new brow for each old one");
}

Refs<Node> BrowTool::OldBrowsOn(const RoleSpritePath& parts) const {
    return parts.getEyebrow(ToolId == kSecondToolId ? 1 : 0);
}

void BrowTool::OnFrame() {
    ReadyOnDebugKey();
    if (State() == ToolState::Using && WorkInEitherMode()) EndWork();
}

void BrowTool::StateOnReady() {
    AreaTool::StateOnReady();
    ShowEyebrow = CustomerParts().getEyebrow(2);
    SetAreas(OldBrowsOn(CustomerParts()));
    TriggerAtFirstAreaIfEasy();
}

void BrowTool::StateOnMoving() {
    AreaTool::StateOnMoving();
    if (!isToolEnable) ToolAni->SetTrigger("Move");
}

void BrowTool::DelayOnMoving(bool Limit) {
    AreaTool::DelayOnMoving(Limit);
    ToolAni->SetTrigger("Move");
    if (!EasyMode) ShowWhereToStart();
}

void BrowTool::StateOnUsing() {
    AreaTool::StateOnUsing();
    isCanDrag = !EasyMode;
}

// Takes back the Work1 flag that Step sets, so a brow that the tool has left stops its working
// animation.
void BrowTool::PassOver(const Dirt_Face& area) {
    SetActiveIfSet(area.dirtScript->effect, false);
    if (area.dirtAni) area.dirtAni->SetBool("Work1", false);
    AreaTool::PassOver(area);
}

bool BrowTool::Step(const Dirt_Face& area) {
    if (ToolId == kElectricToolId) VibrationController::instance->Impact();
    if (area.dirtAni) area.dirtAni->SetBool("Work1", true);
    return AreaTool::Step(area);
}

void BrowTool::Complete(const Dirt_Face& area) {
    area.Dirt->SetActive(false);
    LeadToOpenAreas();
    // The index comes from the area's address, so the argument must be an element of areas itself
    // and not a copy. The second element gives 1.
    ShowEyebrow.at(static_cast<std::size_t>(&area - areas.data()))->SetActive(true);
}

void BrowTool::EndWork() {
    ToolAni->SetTrigger("End");
    Start(DelayEndWork());
}

void BrowTool::StateOnUsed() {
    AreaTool::StateOnUsed();
    for (const Dirt_Face& area : areas) {
        area.HideFrame();
        // A brow may carry no dashed line of its own, so this one is optional.
        if (const auto own = area.Dirt->Get<DrawDashedLine>()) own->OnHide();
    }
    Customer().StartTool();
}

}  // namespace tools
