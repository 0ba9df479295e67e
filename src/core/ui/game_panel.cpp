/*
 * Runs the in-game panel: tool name, level, progress bar, star count, stage dots and buttons. On
 * its first frame it installs its methods as handlers of the UI events and connects the buttons,
 * which call whatever action was handed over last. Clear takes the panel back to its bare state.
 * The star count on show is remembered apart from the one in the game data, so it can climb
 * towards it.
 */
#include "core/ui/game_panel.h"

#include <fmt/core.h>

#include "core/data/game_data.h"
#include "core/events/action_tool.h"
#include "core/ui/localization.h"
#include "engine/scene/schema.h"

namespace core {
namespace {

constexpr int kFirstNamedToolId = 10;
/// Each step of the count covers this fraction of what is left.
constexpr int kStarStepDivisor = 33;

}  // namespace

void gamePanel::Describe(Schema<gamePanel>& schema) {
    schema.Required("scheduleStages", &gamePanel::scheduleStages);
    schema.Required("toolText", &gamePanel::toolText);
    schema.Required("starText", &gamePanel::starText);
    schema.Required("levelText", &gamePanel::levelText);
    schema.Required("StarObj", &gamePanel::StarObj);
    schema.Required("barLine", &gamePanel::barLine);
    schema.Required("schedule", &gamePanel::schedule);
    schema.Required("barObj", &gamePanel::barObj);
    schema.Required("barImage", &gamePanel::barImage);
    schema.Required("SucBut", &gamePanel::SucBut);
    schema.Required("ScissorUI", &gamePanel::ScissorUI);
    schema.Required("ScissorOkBtn", &gamePanel::ScissorOkBtn);
    schema.Required("ScissorResetBtn", &gamePanel::ScissorResetBtn);
    schema.Required("colorDisc", &gamePanel::colorDisc);
    schema.Required("GiftPackObj", &gamePanel::GiftPackObj);
    schema.Required("GiftPackTimeText", &gamePanel::GiftPackTimeText);
    schema.Required("ColorTexture", &gamePanel::ColorTexture);
    schema.Optional("dropdown", &gamePanel::dropdown);
}

void gamePanel::OnFirstFrame() {
    InitStarNum(false);
    colorDisc->LoadLockedColors();
    InstallHandlers();
    // Looks up lastAction at the click, so ShowSucBut can replace the action without adding
    // another listener.
    SucBut->onClick.Add({this, [this] { lastAction(); }});
    ScissorOkBtn->onClick.Add({this, [this] { lastOkAction(); }});
    ScissorResetBtn->onClick.Add({this, [this] { lastResetAction(); }});
    GiftPackObj->onClick.Add({this, [this] { ClickGiftPackObj(); }});
}

void gamePanel::InstallHandlers() {
    auto& events = ActionTool::UIAction();
    events.UI_SetToolName = {this, std::bind_front(&gamePanel::SetToolName, this)};
    events.UI_SetToolNameStr = {this, std::bind_front(&gamePanel::SetToolNameStr, this)};
    events.UI_AddBar = {this, std::bind_front(&gamePanel::AddBar, this)};
    events.UI_ShowSubBut = {this, std::bind_front(&gamePanel::ShowSucBut, this)};
    events.UI_ShowScissorBut = {this, std::bind_front(&gamePanel::ShowScissorBut, this)};
}

void gamePanel::Clear() {
    // Hiding StarObj also releases an IeAddStar that waits for it. The count is set in full below,
    // so that routine has no gap left to climb.
    SetAllActive({barObj, schedule, StarObj, ScissorUI, SucBut->GetNode(), colorDisc->GetNode()}, false);
    toolText->SetText("");
    // The count may have been cut short.
    InitStarNum(false);
}

void gamePanel::SetLevelText() {
    // Level ids start at 0, so id 0 reads as level 1.
    levelText->SetText(fmt::format("{} {}", XLocalization::Get("关卡"), GameData::lvId() + 1));
}

void gamePanel::SetToolName(int toolId) {
    // Ids below 10 aren't looked up. They clear the text, as does an id without an entry.
    const ToolInfo* info = toolId < kFirstNamedToolId ? nullptr : GameData::toolConfig().GetInfos(toolId);
    toolText->SetText(info != nullptr ? XLocalization::Get(info->_name) : "");
    LogError(info != nullptr ? fmt::format("{} : {}", info->_name, toolId) : fmt::format(" ??? :{}", toolId));
}

void gamePanel::SetToolNameStr(const std::string& toolName) {
    // An empty name leaves the present text, unlike an unknown id in SetToolName.
    if (!toolName.empty()) toolText->SetText(XLocalization::Get(toolName));
}

void gamePanel::AddBar(float cur, float total, int num) {
    // Both values at -1 are the signal to hide the bar.
    const bool hidden = cur == -1 && total == -1;
    barObj->SetActive(!hidden);
    if (hidden) return;
    // A total of 0 gives an empty bar instead of a division by zero; 3 of 4 fills 0.75.
    barImage->fillAmount = total == 0 ? 0 : Clamp01(cur / total);
    // The marks separate the parts, so 4 parts show the first 3 marks, and 1 or 0 parts show none.
    for (int i = 0; const auto& mark : barLine) mark->SetActive(i++ < num - 1);
}

void gamePanel::InitStarNum(bool isAdd) {
    if (isAdd) {
        Start(IeAddStar());
    } else {
        ShowStars(GameData::starNum());
    }
}

Routine gamePanel::IeAddStar() {
    StarObj->SetActive(true);
    // The count starts only after something else has hidden StarObj again.
    co_await Until([this] { return !StarObj->IsActive(); });
    // Read after the wait, so stars gained meanwhile are included.
    const int target = GameData::starNum();
    // From 0 to 330 the first steps are 10 and then 320 / 33 = 9, so the climb slows down. With
    // fewer than 33 left a step would round to 0 and the loop would never end, so the rest is
    // shown at once. A lower target skips the loop.
    while (target - shownStars_ >= kStarStepDivisor) {
        ShowStars(shownStars_ + (target - shownStars_) / kStarStepDivisor);
        co_await FixedStep();
    }
    // Reads the number again, as it may have changed during the climb.
    ShowStars(GameData::starNum());
}

void gamePanel::ShowStars(int count) {
    shownStars_ = count;
    starText->SetText(std::to_string(count));
}

void gamePanel::ShowSucBut(Callback<> action) {
    SucBut->GetNode().SetActive(true);
    lastAction = std::move(action);
}

void gamePanel::ShowScissorBut(Callback<> OK_action, Callback<> Reset_action) {
    ScissorUI->SetActive(true);
    lastOkAction = std::move(OK_action);
    lastResetAction = std::move(Reset_action);
}

void gamePanel::initSchStage(int stageNum) {
    schedule->SetActive(true);
    // Resets every dot: the first stageNum are shown and the others are not. This has to come
    // before ChooseStage, which only chooses dots in the show state.
    for (int i = 0; const auto& dot : scheduleStages) dot->SetStage(i++ < stageNum ? scStage::show : scStage::none);
}

// Stages count from 0. After ChooseStage(0), ChooseStage(1) turns dot 0 to success and dot 1 to
// choose. A dot that has succeeded stays so, even if its stage is chosen again.
void gamePanel::ChooseStage(int stageNum) {
    for (int i = 0; const auto& dot : scheduleStages) {
        if (i < stageNum && dot->stage() == scStage::choose) dot->SetStage(scStage::success);
        if (i == stageNum && dot->stage() == scStage::show) dot->SetStage(scStage::choose);
        ++i;
    }
}

// Completes the chosen stage without choosing another, which also serves the last stage, as no
// later one follows it.
void gamePanel::SuccessStage() {
    for (const auto& dot : scheduleStages) {
        if (dot->stage() == scStage::choose) dot->SetStage(scStage::success);
    }
}

}  // namespace core
