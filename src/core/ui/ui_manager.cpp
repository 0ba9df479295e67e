/*
 * Keeps at most one of the modal panels open through its own calls. Callers and the ActionTool
 * events end in ShowPanel, which opens a panel at once or puts it in DelayShowPanel; OnFrame opens
 * the oldest waiting one when none is open. The end panel stands outside this queue and is
 * switched on directly. Panels are filled when they are asked for, not when their turn comes.
 */
#include "core/ui/ui_manager.h"

#include "core/data/game_data.h"
#include "core/events/action_tool.h"
#include "core/flow/scenes_manager.h"
#include "core/services/kivo_sdk.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace core {
namespace {

// Index into gamePanel->ColorTexture, which therefore needs at least three entries.
constexpr std::size_t kNewCharacterTemplate = 2;

}  // namespace

void UIManager::Describe(Schema<UIManager>& schema) {
    schema.Required("EndPanel", &UIManager::EndPanel);
    schema.Required("gamePanel", &UIManager::gamePanel);
    schema.Required("unlockToolPanel", &UIManager::unlockToolPanel);
    schema.Required("unlockClothingPanel", &UIManager::unlockClothingPanel);
    schema.Required("EndRewardPanel", &UIManager::EndRewardPanel);
    schema.Required("rewardPanel", &UIManager::rewardPanel);
    schema.Required("giftPanel", &UIManager::giftPanel);
    schema.Required("characterRewards", &UIManager::characterRewards);
    schema.Required("nextBut", &UIManager::nextBut);
    schema.Required("restartBut", &UIManager::restartBut);
    schema.Required("playBut", &UIManager::playBut);
    schema.Required("Vlog1", &UIManager::Vlog1);
    schema.Required("Vlog2", &UIManager::Vlog2);
    schema.Method("ShowVlog", &UIManager::ShowVlog);
}

void UIManager::OnCreate() {
    instance = this;
    World::Current().KeepAcrossScenes(GetNode());
    auto& events = ActionTool::UIAction();
    events.UI_ShowUnlockTool = {this, std::bind_front(&UIManager::ShowUnlockTool, this)};
    events.UI_ShowUnlockClothing = {this, std::bind_front(&UIManager::ShowUnlockClothing, this)};
    events.UI_ShowRewardUI = {this, std::bind_front(&UIManager::ShowRewardPanel, this)};
    events.UI_ShowGiftRewardUI = {this, std::bind_front(&UIManager::ShowGiftRewardPanel, this)};
    events.UI_NewCharacter = {this, [this] { ShowNewCharacter(); }};
}

// playBut gets no handler here: ShowEndPanel(callBack) brings its own.
void UIManager::OnFirstFrame() {
    nextBut->onClick.Add({this, [this] { NextLevel(); }});
    restartBut->onClick.Add({this, [this] { RestartLevel(); }});
}

void UIManager::OnFrame() {
    if (DelayShowPanel.empty() || IsAnyPanelOpen()) return;
    // Copied before the erase, which would leave a reference to the front element dangling.
    const auto next = DelayShowPanel.front();
    DelayShowPanel.erase(DelayShowPanel.begin());
    next->SetActive(true);
}

// A new modal panel must join this list, or others would open on top of it. EndPanel is left out
// on purpose of the queue: while it is open, reward panels can still appear.
bool UIManager::IsAnyPanelOpen() const {
    const std::initializer_list<Ref<ModalPanel>> panels{unlockToolPanel, unlockClothingPanel, EndRewardPanel,
                                                        rewardPanel,     giftPanel,           characterRewards};
    return std::ranges::any_of(panels, [](const auto& panel) { return panel->GetNode().IsActive(); });
}

// With rewardPanel open, a call for giftPanel and then one for unlockToolPanel queue both; the
// gift opens in a frame after the reward has closed, the tool once the gift has closed too.
void UIManager::ShowPanel(Node& PanelObj) {
    if (IsAnyPanelOpen()) {
        DelayShowPanel.emplace_back(PanelObj);
    } else {
        PanelObj.SetActive(true);
    }
}

void UIManager::ShowUnlockTool(int toolId) {
    ShowPanel(unlockToolPanel->GetNode());
    unlockToolPanel->ToolId = toolId;
    // Null when there is no such locked tool; the question is then shown without a picture.
    const ToolInfo* locked = GameData::toolConfig().GetToolIsLocked(toolId);
    unlockToolPanel->ShowPicture(locked != nullptr ? locked->toolSprite.Load() : nullptr);
}

void UIManager::ShowUnlockClothing(const std::string& clothingId) {
    ShowPanel(unlockClothingPanel->GetNode());
    unlockClothingPanel->ClothingId = clothingId;
    const ClothingInfo* locked = GameData::toolConfig().GetClothingIsLocked(clothingId);
    unlockClothingPanel->ShowPicture(locked != nullptr ? locked->sprite.Load() : nullptr);
}

void UIManager::ShowEndPanel() {
    RevealEndPanel();
    // Without a swatch to give away no reward panel is shown, but the ad is still asked for.
    if (const auto swatch = gamePanel->colorDisc->RandomUnlockColor()) {
        EndRewardPanel->SetColor(*swatch);
        ShowPanel(EndRewardPanel->GetNode());
    }
    KivoSDK::PlayInterAds({}, "");
}

void UIManager::ShowEndPanel(Callback<> callBack) {
    RevealEndPanel();
    playBut->onClick.Add(std::move(callBack));
    playBut->GetNode().SetActive(true);
}

// The part common to both ShowEndPanel overloads.
void UIManager::RevealEndPanel() {
    EndPanel->SetActive(true);
    gamePanel->schedule->SetActive(false);
}

void UIManager::ShowRewardPanel(const Rewards& rewardObj) {
    ShowSlots(*rewardPanel, rewardObj);
}

void UIManager::ShowGiftRewardPanel(const Rewards& rewardObj) {
    ShowSlots(*giftPanel, rewardObj);
}

void UIManager::ShowNewCharacter() {
    Rewards presents;
    WinTool(presents);
    WinColor(presents, *gamePanel->colorDisc, gamePanel->ColorTexture.at(kNewCharacterTemplate));
    ShowSlots(*characterRewards, presents);
}

void UIManager::ShowSlots(SlotPanel& panel, const Rewards& rewards) {
    // Nothing won means no panel, neither open nor queued, so the player never has to close an
    // empty one.
    if (rewards.empty()) return;
    panel.SetColor(rewards);
    ShowPanel(panel.GetNode());
}

void UIManager::NextLevel() {
    // Moves on first, so that the dropdown, where there is one, gets the new level's id and the
    // scene loads after the change. RestartLevel leaves this step out and so keeps the level.
    GameData::NextLv();
    if (gamePanel->dropdown) gamePanel->dropdown->SetValue(GameData::lvId());
    ScenesManager::LoadSceneAsync();
}

void UIManager::RestartLevel() {
    ScenesManager::LoadSceneAsync();
}

void UIManager::LeaveLevel() {
    gamePanel->Clear();
    SetAllActive({gamePanel->GetNode(), EndPanel}, false);
    // Closing is not enough: a question still in the queue would be opened by OnFrame after its
    // level is gone. The erase removes every entry for the panel.
    for (Node* question : {&unlockToolPanel->GetNode(), &unlockClothingPanel->GetNode()}) {
        question->SetActive(false);
        std::erase(DelayShowPanel, question);
    }
}

}  // namespace core
