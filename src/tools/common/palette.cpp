/*
 * Passes the calls on to the game panel, which must already exist behind UIManager::instance,
 * except that the done button is shown through ActionTool's action.
 */
#include "tools/common/palette.h"

#include "core/events/action_tool.h"
#include "core/ui/color_disc_script.h"
#include "core/ui/game_panel.h"
#include "core/ui/ui_manager.h"

namespace tools {

void OpenPalette(Callback<Color> chosen, bool eraser) {
    UIManager::instance->gamePanel->colorDisc->ShowDisc(std::move(chosen), eraser);
}

void ClosePalette() {
    // Only the node is switched off; the callback given to ShowDisc isn't cleared here.
    UIManager::instance->gamePanel->colorDisc->GetNode().SetActive(false);
}

void ShowDoneButton(Callback<> done) {
    ActionTool::UIAction().UI_ShowSubBut(std::move(done));
}

void HideDoneButton() {
    UIManager::instance->gamePanel->SucBut->GetNode().SetActive(false);
}

}  // namespace tools
