/*
 * Lets the player carry an item to its slot on the customer, where the carried sprite gives way to
 * the worn one. The ready state settles a lock first, then finds the slot and restarts the
 * animator. The move in leads to the using state, which turns dragging on, and from then on the
 * distance to the slot is tested on each frame until the item lands. The slot must be found before
 * the later states run, as they read it unconditionally.
 */
#include "core/tools/clothing.h"

#include "core/audio/source_base.h"
#include "core/audio/vibration_controller.h"
#include "core/data/game_data.h"
#include "core/events/action_tool.h"
#include "core/flow/level_manager.h"
#include "core/rig/draw_dashed_line.h"
#include "core/tools/headwear.h"
#include "engine/scene/schema.h"

namespace core {
namespace {

constexpr int kHeadwearPartId = 1;
constexpr float kReach = 0.5F;
constexpr float kSecondsToEnd = 0.5F;

/// Entry 0 of the customer's list is the old outfit.
std::size_t SlotIndex(int toolId) {
    // Tool 0 shares the rule by going to entry 1, while tool 3 goes to entry 3. Both callers
    // handle tool 1, the headwear, before they get here.
    return static_cast<std::size_t>(std::max(toolId, 1));
}

}  // namespace

void Clothing::Describe(Schema<Clothing>& schema) {
    schema.Extends<AnimatedTool>();
    schema.Optional("ClothingLocked", &Clothing::ClothingLocked);
    schema.Required("downSprite", &Clothing::downSprite);
    schema.Optional("dashedLine", &Clothing::dashedLine);
}

void Clothing::Check(ContentCheck& check) const {
    AnimatedTool::Check(check);
    const RoleItem& customer = *GetNode().GetInParents<RoleItem>();
    if (ToolId == kHeadwearPartId) {
        check.Require(!customer.headwears.empty() && customer.headwears[0]->ControlTrans,
                      "clothing 1 needs a first headwear with a ControlTrans");
    } else {
        check.Require(SlotIndex(ToolId) < customer.GetNode().GetInChildren<RoleSpritePath>()->Clothing.size(),
                      "the customer's Clothing list has no slot for this tool");
    }
}

void Clothing::StateOnReady() {
    const std::string id = ClothingId(Customer().GetNode().Name(), ToolId);
    // Leaves before the base class's ready work, so a locked tool has no slot and no running
    // animator until the player has answered.
    if (ClothingLocked && GameData::toolConfig().GetClothingIsLocked(id) != nullptr) return AskToUnlockClothing(id);
    ToolBase::StateOnReady();
    FindSlot();
    RestartToolAni();
    HideFrame();
}

void Clothing::AskToUnlockClothing(const std::string& id) {
    // The id is captured by value because the caller's string is gone by the time the answer
    // comes. An answer for another garment is ignored.
    const auto unlock = [this, id](const std::string& answered) {
        if (answered != id) return;
        GameData::toolConfig().UnlockedClothing(id);
        SetState(ToolState::Ready);
    };
    // Goes straight to Used without showing the garment; StateOnUsed then moves the customer on as
    // after a normal finish.
    const auto skip = [this, id](const std::string& answered) {
        if (answered != id) return;
        isJump = true;
        isControl = false;
        SetState(ToolState::Used);
    };
    ActionTool::UIAction().UI_SetToolName(ToolId);
    ActionTool::UIAction().UI_SetToolNameStr(ToolName);
    // Both answers are in place before the panel is asked for, so that a reply finds them.
    ActionTool::GameAction().UnlockedClothingAction = {this, unlock};
    ActionTool::GameAction().JumpClothingAction = {this, skip};
    ActionTool::UIAction().UI_ShowUnlockClothing(id);
}

// A headwear brings its own slot, and its dashed line, if it has one, replaces the tool's.
void Clothing::FindSlot() {
    if (ToolId != kHeadwearPartId) {
        triggerTrans = CustomerParts().Clothing.at(SlotIndex(ToolId));
        return;
    }
    const Headwear& headwear = *Customer().headwears.at(0);
    triggerTrans = headwear.ControlTrans;
    if (headwear.drawDashedLine) dashedLine = headwear.drawDashedLine;
}

void Clothing::StateOnMoving() {
    ToolBase::StateOnMoving();
    ToolAni->SetTrigger("Move");
    PointNewHint(triggerTrans->Position());
}

void Clothing::DelayOnMoving(bool Limit) {
    ToolBase::DelayOnMoving(Limit);
    isToolEnable = false;
    SetState(ToolState::Using);
}

void Clothing::StateOnUsing() {
    ToolBase::StateOnUsing();
    HideFrame();
    isCanDrag = true;
}

void Clothing::OnFrame() {
    ReadyOnDebugKey();
    if (isCanDrag) Working();
}

void Clothing::Working() {
    if (!IsWithin(*triggerTrans, kReach)) return;
    triggerTrans->SetActive(true);
    downSprite->GetNode().SetActive(false);
    PlaySound(&SourceBase::StickOn);
    VibrationController::instance->Impact();
    // Clearing this ends the distance test, so the sound, the impact and the finish happen once
    // although the tool lingers for half a second.
    isCanDrag = false;
    HideFrame();
    Start(FinishAfter(kSecondsToEnd));
}

void Clothing::StateOnUsed() {
    ToolBase::StateOnUsed();
    Customer().StartTool();
}

void Clothing::HideFrame() const {
    if (dashedLine) dashedLine->OnHide();
}

}  // namespace core
