// A story track's states and the talk before a level. The ending is in plot_script_ending.cpp.

#include "core/story/plot_script.h"

#include "core/data/game_data.h"
#include "core/events/action_tool.h"
#include "core/flow/level_manager.h"
#include "core/rig/camera_control.h"
#include "core/services/kivo_sdk.h"
#include "core/story/glides.h"
#include "core/ui/localization.h"
#include "core/ui/ui_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"

namespace core {
namespace {

constexpr float kListenerScale = 0.8F;
/// Keeps a hasty tap from skipping a line that has only just been typed.
constexpr float kPauseAfterLine = 0.5F;
// OnPlotGame awaits the whole slide to this point before it switches the talk off.
constexpr Vec2 kOffStage{-18, 0};
/// The levels whose customer brings a present on her first visit.
constexpr std::array kGiftLevels{4, 9};

// Raises UI_NewCharacter at most once for a listed level. The key holds the level id, so level 4
// uses FirstPlayLv4, and it is stored before the event, so a later call for that level stops at
// the nonzero value.
void GiveFirstPlayGift() {
    if (std::ranges::count(kGiftLevels, GameData::lvId()) == 0) return;
    const std::string key = "FirstPlayLv" + std::to_string(GameData::lvId());
    auto& preferences = Global<Preferences>();
    if (preferences.GetInt(key) != 0) return;
    preferences.SetInt(key, 1);
    ActionTool::UIAction().UI_NewCharacter();
}

}  // namespace

void PlotScript::Describe(Schema<PlotScript>& schema) {
    schema.Optional("plotConfig", &PlotScript::plotConfig);
    schema.Optional("Vlog", &PlotScript::Vlog);
    schema.Required("PlotGround", &PlotScript::PlotGround);
    schema.Required("dialogText", &PlotScript::dialogText);
    schema.Required("dialogObj", &PlotScript::dialogObj);
    schema.Required("StartObj", &PlotScript::StartObj);
    schema.Required("PlayerObj", &PlotScript::PlayerObj);
    schema.Required("PlayerShadow", &PlotScript::PlayerShadow);
    schema.Required("CustomerObj", &PlotScript::CustomerObj);
    schema.Required("CustomerShadow", &PlotScript::CustomerShadow);
    schema.Optional("customerTail", &PlotScript::customerTail);
    schema.Required("customerDot", &PlotScript::customerDot);
    schema.Optional("InsObj", &PlotScript::InsObj);
    schema.Optional("insDot", &PlotScript::insDot);
    schema.Optional("poltControl", &PlotScript::poltControl);
    schema.Optional("vlogTran", &PlotScript::vlogTran);
    schema.Optional("vlogLineAni", &PlotScript::vlogLineAni);
}

void PlotScript::Check(ContentCheck& check) const {
    if (Vlog) {
        check.Require(static_cast<bool>(vlogTran), "a vlog track needs vlogTran");
    } else {
        check.Require(InsObj && insDot && poltControl, "the closing photo needs InsObj, insDot and poltControl");
    }
    // OfLevel gives a single entry to all levels and otherwise takes the level id as an index, so
    // a longer list must reach the last level, or its at() throws.
    const auto servesAllLevels = [](std::size_t count) { return count == 1 || count >= GameData::kLevelCount; };
    check.Require(servesAllLevels(PlotGround.size()), "PlotGround needs an ending for every level");
    check.Require(std::ranges::none_of(PlotGround, [](const auto& ending) { return ending.gameObjects.empty(); }),
                  "every ending needs a prop");
    // Check is const and cannot fill the member, so it loads the fallback into a local copy, under
    // the same condition as OnCreate.
    const PlotConfig config = plotConfig.plotStages.empty() ? PlotConfig::Load() : plotConfig;
    check.Require(servesAllLevels(config.plotStages.size()), "plotStages needs an entry for every level");
    for (std::size_t level = 0; level < config.plotStages.size(); ++level) {
        const auto& lines = config.plotStages[level].plotInfos;
        // The stylist's line hides the customer, and nothing shows her again until the ending.
        check.Require(lines.empty() || lines.back()._name == TalkCharacter::Customer,
                      "the story of level " + std::to_string(level + 1) +
                          " ends on the stylist's line, which would hide the customer through the level");
    }
}

void PlotScript::OnCreate() {
    if (plotConfig.plotStages.empty()) plotConfig = PlotConfig::Load();
}

void PlotScript::OnFrame() {
    if (Global<Input>().WasKeyPressed('e')) SetState(PlotGameState::End);
}

// The new state is stored before its work starts, so that work already sees it. This route also
// reports the mission's start and finish; a direct call of OnPlotEnd plays the ending without
// either.
void PlotScript::SetState(PlotGameState value) {
    if (value == state) return;
    state = value;
    switch (state) {
        case PlotGameState::Loading:
            LogInfo("开始模式");
            KivoSDK::MissionStarted();
            OnPlotStart();
            break;
        case PlotGameState::Game:
            LogInfo("游戏模式");
            Start(OnPlotGame());
            break;
        case PlotGameState::End:
            LogInfo("结束模式");
            KivoSDK::MissionFinish(true);
            OnPlotEnd();
            break;
        case PlotGameState::None:
            break;
    }
}

Routine PlotScript::WaitForTap() {
    waitingForTap_ = true;
    co_await Until([] { return Global<Input>().WasPointerPressed(); });
    waitingForTap_ = false;
}

// Puts the seat back, as DragCustomer moves it, and switches the talk on, as OnPlotGame switches
// it off.
void PlotScript::OnPlotStart() {
    CustomerObj->SetLocalPosition(kSeatPosition);
    ActionTool::CameraAction().Camera_SetCameraData(kStoryView);
    StartObj->SetActive(true);
    Start(IeStartPlot());
}

// Plays the lines one after another: switch the speaker, type the text, pause, wait for a tap. A
// story without lines skips the loop and goes straight on to the present and the Game state.
Routine PlotScript::IeStartPlot() {
    const Ref<gamePanel> panel = UIManager::instance->gamePanel;
    panel->levelText->GetNode().SetActive(false);
    panel->schedule->SetActive(false);
    // The loop holds a reference into plotConfig across its waits, so plotStages must not be
    // changed while the talk runs.
    for (const PlotInfo& line : StageOf(GameData::lvId()).plotInfos) {
        ShowSpeaker(line._name);
        LogInfo("设置文本");
        co_await showLabel(XLocalization::Get(line.label));
        co_await Seconds(kPauseAfterLine);
        co_await WaitForTap();
    }
    GiveFirstPlayGift();
    SetState(PlotGameState::Game);
}

// Shows one speaker bright and the other shaded. For a Player line PlayerObj and CustomerShadow
// are on, PlayerShadow and CustomerObj are off, and the scales head for 1 and 0.8. The zooms are
// started, not awaited, so they run while the text is typed.
void PlotScript::ShowSpeaker(TalkCharacter speaker) {
    const bool isPlayer = speaker == TalkCharacter::Player;
    PlayerObj->SetActive(isPlayer);
    PlayerShadow->SetActive(!isPlayer);
    CustomerObj->SetActive(!isPlayer);
    CustomerShadow->SetActive(isPlayer);
    SetActiveIfSet(customerTail, !isPlayer);
    Start(ZoomCharacter(PlayerObj, Vec3(isPlayer ? 1 : kListenerScale)));
    Start(ZoomCharacter(CustomerObj, Vec3(isPlayer ? kListenerScale : 1)));
}

// Sets the whole text first, because CharacterCount depends on it, then uncovers one more
// character per fixed step: 30 characters take 30 steps, an empty line none. The line is taken by
// value because Vlog1Show starts the routine without awaiting it.
Routine PlotScript::showLabel(std::string line) {
    dialogObj->SetActive(true);
    dialogText->SetText(std::move(line));
    for (int shown = 1; shown <= dialogText->CharacterCount(); ++shown) {
        dialogText->ShowCharacters(shown);
        co_await FixedStep();
    }
}

// The camera gets its game view before the talk slides off, and the customer's tools start after
// the slide has ended. The level text, hidden by IeStartPlot, returns last.
Routine PlotScript::OnPlotGame() {
    ActionTool::CameraAction().Camera_SetCameraData(kGameView);
    co_await MoveTrans(StartObj, kOffStage);
    StartObj->SetActive(false);
    Customer().StartGame();
    UIManager::instance->gamePanel->levelText->GetNode().SetActive(true);
}

void PlotScript::Vlog1Show(int lv) {
    for (const PlotInfo& line : StageOf(lv).plotInfos) {
        if (line._name != TalkCharacter::Customer) continue;
        ShowSpeaker(line._name);
        Start(showLabel(line.label));
    }
}

}  // namespace core
