/*
 * Carries the player's answer to an unlock question to the game's actions, together with the id
 * that was put into the panel beforehand.
 */
#include "core/ui/unlock_panels.h"

#include "core/events/action_tool.h"
#include "engine/scene/schema.h"

namespace core {

void UnlockPanel::Describe(Schema<UnlockPanel>& schema) {
    schema.Extends<ModalPanel>();
    schema.Required("image", &UnlockPanel::image);
}

void UnlockPanel::ShowPicture(std::shared_ptr<Sprite> sprite) {
    // Tested before the move below, which leaves `sprite` null.
    image->GetNode().SetActive(sprite != nullptr);
    image->sprite = std::move(sprite);
}

void UnlockToolPanel::Grant() {
    ActionTool::GameAction().UnlockedToolAction(ToolId);
}

void UnlockToolPanel::Decline() {
    ActionTool::GameAction().JumpToolAction(ToolId);
}

void UnlockClothingPanel::Grant() {
    ActionTool::GameAction().UnlockedClothingAction(ClothingId);
}

void UnlockClothingPanel::Decline() {
    ActionTool::GameAction().JumpClothingAction(ClothingId);
}

}  // namespace core
