// The ending of a level: the customer is dragged to her occasion, the props are shown and the photo is taken.

#include "core/data/game_data.h"
#include "core/events/action_tool.h"
#include "core/flow/level_manager.h"
#include "core/rig/camera_control.h"
#include "core/story/glides.h"
#include "core/story/plot_script.h"
#include "core/ui/ui_manager.h"
#include "engine/animation/clip_player.h"

namespace core {
namespace {

// ShowProp adds 0.7 seconds, so a prop without a tap takes 2.7 seconds in an ending and 1.7 in
// Vlog2Show.
constexpr float kPropSeconds = 2;
constexpr float kVlogPropSeconds = 1;
constexpr float kVlogLeadIn = 5;
constexpr float kPhotoScale = 0.65F;
constexpr Vec3 kVlogOverlayStart{20, 0, 0};

}  // namespace

void PlotScript::OnPlotEnd() {
    Start(IeEndPlot());
}

// The level id is read once, so that the copied props and the entries they are paired with belong
// to one level throughout the waits.
Routine PlotScript::IeEndPlot() {
    const int lv = GameData::lvId();
    const Ref<gamePanel> panel = UIManager::instance->gamePanel;
    panel->barObj->SetActive(false);
    panel->schedule->SetActive(false);
    Customer().CloseToolGround();
    CopyProps(lv, Vlog ? *vlogTran : GetNode());
    co_await TakeCustomerAway(lv);

    ActionTool::CameraAction().Camera_SetCameraData(Vlog ? kVlogView : kStudioView);
    if (Vlog) ShowVlogOverlay();
    for (std::size_t i = 0; i < props_.size(); ++i) {
        const PlotItemInfo& info = EndingOf(lv).gameObjects[i];
        co_await ShowProp(props_[i]);
        if (info.isChangeCloth) Customer().ChangeObjs(true);
        co_await Seconds(kPropSeconds);
        if (info.isClickNext && !Vlog) co_await WaitForTap();
    }

    if (Vlog) {
        UIManager::instance->ShowEndPanel();
    } else {
        LevelManager::instance->LevelCompleted();
        co_await TakePhoto();
    }
}

void PlotScript::Vlog2Show(int lv) {
    Start(IeVlog2(lv));
}

// Runs like the ending, but dresses vlog2RoleItem instead of Customer() and first takes her out of
// the finished look.
Routine PlotScript::IeVlog2(int lv) {
    const Ref<RoleItem> customer = LevelManager::instance->vlog2RoleItem;
    customer->ChangeObjs(false);
    CopyProps(lv, GetNode());
    co_await Seconds(kVlogLeadIn);
    co_await TakeCustomerAway(lv);

    ActionTool::CameraAction().Camera_SetVlogCameraData(kStudioView);
    for (std::size_t i = 0; i < props_.size(); ++i) {
        co_await ShowProp(props_[i]);
        if (EndingOf(lv).gameObjects.at(i).isChangeCloth) customer->ChangeObjs(true);
        co_await Seconds(kVlogPropSeconds);
    }
}

// Makes one copy per entry, in the same order; both endings rely on props_[i] belonging to
// gameObjects[i].
void PlotScript::CopyProps(int lv, Node& parent) {
    props_.clear();
    for (const PlotItemInfo& info : EndingOf(lv).gameObjects) props_.emplace_back(info.objs.CopyTo(parent));
}

// May return before the customer has arrived: the drag is started, not awaited, and gets a lead of
// 0.2 seconds before the caller moves the camera.
Routine PlotScript::TakeCustomerAway(int lv) {
    HoldWithHand(Hand::Left, customerDot, "leftwork");
    co_await Seconds(1);
    Start(DragCustomer(StageOf(lv).endCustomerPos));
    co_await Seconds(0.2F);
}

Routine PlotScript::DragCustomer(Vec2 target) {
    const Ref<ClipPlayer> player = CustomerObj->Get<ClipPlayer>();
    if (player) player->Play("CustomerDrag");
    co_await MoveTrans(CustomerObj, target);
    ReleaseHand(Hand::Left);
    if (player) player->Stop();
    // Reset after Stop, so that the clip cannot turn the seat again.
    CustomerObj->SetLocalRotation({});
}

void PlotScript::ShowVlogOverlay() {
    // Placed before it is switched on, so that it comes into view at x = 20 and slides to its
    // parent's origin from there.
    vlogTran->SetLocalPosition(kVlogOverlayStart);
    vlogTran->SetActive(true);
    for (const Ref<ClipPlayer>& line : vlogLineAni) {
        line->GetNode().SetActive(true);
        line->Play("VlogLine");
    }
    Start(MoveTrans(vlogTran, {}));
}

// Sends off the props on show, then brings in the next, in 0.7 seconds even if none was active. A
// prop that another one follows needs a ClipPlayer for its leaving clip; the last has no successor
// and stays for the photo.
Routine PlotScript::ShowProp(Ref<Node> prop) {
    for (const Ref<Node>& shown : props_) {
        if (shown->IsActive()) shown->Get<ClipPlayer>()->Play("PlotObjDisable");
    }
    co_await Seconds(0.2F);
    prop->SetActive(true);
    co_await Seconds(0.5F);
}

// Counted from the call, the hand comes at 0.5 seconds, the photo at 1, and its subjects move in
// at 1.5.
Routine PlotScript::TakePhoto() {
    co_await Seconds(0.5F);
    HoldWithHand(Hand::Right, insDot, "work");
    co_await Seconds(0.5F);
    InsObj->SetActive(true);
    co_await Seconds(0.5F);
    // Both go under poltControl before the zoom starts, so that one scaling shrinks them together:
    // a scale of 1 goes to 0.65.
    CustomerObj->SetParent(*poltControl);
    if (!props_.empty()) props_.back()->SetParent(*poltControl);
    Start(ZoomCharacter(poltControl, poltControl->LocalScale() * kPhotoScale));
    co_await Seconds(1);
    ReleaseHand(Hand::Right);
}

}  // namespace core
