// The walk through a customer's trays, and the headwear and clothes that come off and go on along the way.

#include "core/events/action_tool.h"
#include "core/flow/level_manager.h"
#include "core/rig/camera_control.h"
#include "core/story/plot_script.h"
#include "core/tools/clothing.h"
#include "core/tools/headwear.h"
#include "core/tools/tool_base.h"
#include "core/ui/ui_manager.h"
#include "engine/animation/clip_player.h"

namespace core {
namespace {

/// All headwear comes off before the tool with this id.
constexpr int kBareHeadToolId = 1002;
// Together with the swap times below, a tray change holds the walk for 0.5 + 1 = 1.5 seconds, or
// 0.5 + 2.5 = 3 seconds for a video customer.
constexpr float kTrayPause = 0.5F;
constexpr float kTraySwap = 1;
constexpr float kVideoTraySwap = 2.5F;

gamePanel& Panel() {
    return *UIManager::instance->gamePanel;
}

void ShowStageDots(const ToolGroup& tray) {
    Panel().initSchStage(static_cast<int>(tray.tools.size()));
}

void PlayClip(const Node& node, const std::string& clip) {
    node.Get<ClipPlayer>()->Play(clip);
}

auto IsIn(HeadWearState state) {
    return [state](Ref<Headwear> item) { return item->state() == state; };
}

// The state none marks an item that is still on and untouched. One item is asked for per call, and
// false means that nothing in the list, which may be empty, was in that state.
bool RemoveFirstWorn(const Refs<Headwear>& items) {
    const auto worn = std::ranges::find_if(items, IsIn(HeadWearState::none));
    if (worn == items.end()) return false;
    (*worn)->SetState(HeadWearState::remove);
    return true;
}

}  // namespace

void RoleItem::StartGame() {
    Start(Open());
}

// This replaces the base version and doesn't call it, so groupId is set here before the tray is
// read.
void ToolList::OnFirstFrame() {
    groupId = 0;
    ShowStageDots(Trays().at(0));
    Panel().GetNode().SetActive(true);
    StartGame();
    SetActiveIfSet(mermaidScreenObj, true);
}

// Hides the trays before showing the current one, so that a tray left on in the scene doesn't show
// beside it.
Routine RoleItem::Open() {
    for (const ToolGroup& tray : Trays()) tray.groupObj->SetActive(false);
    CurrentTray().groupObj->SetActive(true);
    if (HairAni) {
        co_await TurnHair();
    } else {
        co_await Seconds(1);
    }
    if (isVideo) {
        PlayClip(*CurrentTray().groupObj, "VideoToolGroupEnable");
        ActionTool::CameraAction().Camera_SetCameraData(kTrayView);
        co_await Seconds(1);
        PlayClip(*CurrentTray().groupObj, "ToolJump");
        co_await Seconds(1);
    }
    // This has to follow TurnHair, which ends by showing the first entry of ScissorsHair;
    // ShowHairBand hides that list again.
    if (StartShowBand) spritePath->ShowHairBand();
    // The dots must exist before StartTool, because the walk marks one of them as chosen.
    ShowStageDots(CurrentTray());
    StartTool();
}

// The animated hair stands in for the resting piece, and the two are swapped back at the end. The
// waits add up to 1 + 0.5 + 2 + 0.5 = 4 seconds, for which Open holds back the first tool.
Routine RoleItem::TurnHair() {
    const Ref<Node> restingHair = spritePath->ScissorsHair.at(0);
    HairAni->GetNode().SetActive(true);
    restingHair->SetActive(false);
    co_await Seconds(1);
    HoldWithHand(Hand::Left, hairDot, "leftwork");
    co_await Seconds(0.5F);
    HairAni->Play("womanturn");
    co_await Seconds(2);
    HairAni->GetNode().SetActive(false);
    ReleaseHand(Hand::Left);
    restingHair->SetActive(true);
    co_await Seconds(0.5F);
}

void RoleItem::StartTool() {
    Start(Walk());
}

// One run handles one step, and several runs can overlap because ChangeTray waits. With two trays,
// finishing the first raises groupId from 0 to 1 and changes trays; finishing the second raises it
// to 2 and goes to FinishWalk.
Routine RoleItem::Walk() {
    if (usedTool_ && usedTool_->State() == ToolState::Used) Panel().SuccessStage();
    // Cleared before the first wait, so that an overlapping run doesn't count the same tool as a
    // success twice.
    usedTool_ = nullptr;
    // After the level has ended groupId stays past the last tray, and CurrentTray would throw.
    if (IsPastLastTray()) co_return;
    if (CurrentTray().GetGroupSuc()) {
        ++groupId;
        if (IsPastLastTray()) {
            FinishWalk();
            co_return;
        }
        co_await ChangeTray();
    }
    // Other runs may have gone on while the trays changed.
    if (!IsPastLastTray()) OfferNextTool();
}

// Relies on Walk having raised groupId already: the tray being left is groupId - 1, which is
// therefore at least 0.
Routine RoleItem::ChangeTray() {
    const ToolGroup& finished = Trays().at(static_cast<std::size_t>(groupId - 1));
    const ToolGroup& next = CurrentTray();
    if (isVideo) ActionTool::CameraAction().Camera_SetCameraData(kTrayView);
    co_await Seconds(kTrayPause);
    PlayClip(*finished.groupObj, isVideo ? "VideoToolGroupDisable" : "ToolGroupDisable");
    // Started without being awaited, so the next tray appears as soon as the old one is hidden,
    // whatever the fixed wait below.
    Start(DelayShowObj(finished.groupObj, next.groupObj));
    if (isVideo) SetSpriteLayer(*finished.groupObj, SortingLayer::ground);
    co_await Seconds(isVideo ? kVideoTraySwap : kTraySwap);
    ShowStageDots(next);
}

Routine RoleItem::DelayShowObj(Ref<Node> hideObj, Ref<Node> showObj) {
    // The tray's own clip hides it.
    co_await Until([hideObj] { return !hideObj->IsActive(); });
    showObj->SetActive(true);
    co_await Seconds(1);
    if (isVideo) PlayClip(*showObj, "ToolJump");
}

// Headwear marked last goes back on one piece per run. With three trays, groupId drops from 3 to
// 2, and the next run finds tray 2 finished and comes here again; the level ends in the run that
// finds no such piece left off.
void RoleItem::FinishWalk() {
    for (const Ref<Headwear>& item : headwears) {
        if (item->isLast && item->state() == HeadWearState::isRemove) {
            // Once it is back on, another run finds the last tray done again.
            --groupId;
            item->SetState(HeadWearState::puton);
            return;
        }
    }
    LevelManager::instance->plotScript.at(0)->SetState(PlotGameState::End);
    LogInfo("全部完成");
}

Ref<ToolBase> RoleItem::NextTool() const {
    const Refs<ToolBase>& tools = CurrentTray().tools;
    const auto next = std::ranges::find_if(tools, [](Ref<ToolBase> tool) { return tool->State() != ToolState::Used; });
    return next == tools.end() ? nullptr : *next;
}

void RoleItem::OfferNextTool() {
    const Ref<ToolBase> next = NextTool();
    if (!next) return;
    ToolBase& tool = *next;
    // A tool in another unfinished state is just chosen again, without undressing or a second
    // change to Ready.
    if (tool.State() == ToolState::Disable) {
        // The tool stays at Disable and usedTool_ stays empty, so a later run comes back to this
        // same tool.
        if (UndressFor(tool)) return;
        tool.SetState(ToolState::Ready);
    }
    Panel().ChooseStage(static_cast<int>(std::ranges::find(CurrentTray().tools, next) - CurrentTray().tools.begin()));
    usedTool_ = tool;
}

// True makes the walk wait. For the bare-head tool that lasts while some headwear is still on; for
// a clothing tool, until the old garments are all removed. A customer without old garments gets
// the clothing tool at once, as all_of holds for an empty list.
bool RoleItem::UndressFor(const ToolBase& tool) {
    if (tool.ToolId == kBareHeadToolId) return StartHeadWearRemove();
    if (!tool.GetNode().Get<Clothing>() || std::ranges::all_of(clothings, IsIn(HeadWearState::isRemove))) return false;
    EndHeadWear();
    return true;
}

void RoleItem::NameOutfitStep() const {
    // NextTool reads the current tray, so the range has to be tested first. usedTool_ can't serve
    // here, since the walk clears it before undressing.
    if (IsPastLastTray()) return;
    const Ref<ToolBase> next = NextTool();
    if (!next || !next->GetNode().Get<Clothing>()) return;
    ActionTool::UIAction().UI_SetToolName(next->ToolId);
    ActionTool::UIAction().UI_SetToolNameStr(next->ToolName);
}

bool RoleItem::StartHeadWearRemove() {
    return RemoveFirstWorn(headwears);
}

void RoleItem::StartHeadWearPputon() {
    for (const Ref<Headwear>& item : headwears) {
        if (!item->isLast && item->state() == HeadWearState::isRemove) item->SetState(HeadWearState::puton);
    }
}

// Headwear marked last counts as settled although it is off, because StartHeadWearPputon skips it
// and FinishWalk puts it back.
void RoleItem::EndHeadWear() {
    const auto isSettled = [](Ref<Headwear> item) { return item->isLast || item->state() == HeadWearState::isPuton; };
    // A hat put back during the tray change has offered the garment already; the walk must wait for it, not run again.
    if (!std::ranges::all_of(headwears, isSettled)) return;
    // Taking the old clothes off begins the outfit's step, so the title names that step from the start; not before, as
    // a hat that is still being put back has the title to itself.
    if (RemoveFirstWorn(clothings)) return NameOutfitStep();
    EndClothing();
}

void RoleItem::EndClothing() {
    if (std::ranges::none_of(clothings, IsIn(HeadWearState::remove))) StartTool();
}

}  // namespace core
