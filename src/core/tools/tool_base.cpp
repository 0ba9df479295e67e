/*
 * Drives a tool through its states: SetState stores the new state and runs its handler. Ready puts
 * the tool in its place and, after half a second, DelayClickTool moves it on to Moving. There a
 * tool with a clip player plays its clip first, and EndEnableTool then starts the motion through
 * DelayOnMoving; a tool without one only scales up. Using and Used raise and lower a shared flag,
 * and Used also returns the tool to its parent and place. A locked tool asks before it gets ready,
 * and may be skipped straight to Used.
 */
#include "core/tools/tool_base.h"

#include "core/audio/source_base.h"
#include "core/audio/vibration_controller.h"
#include "core/data/game_data.h"
#include "core/events/action_tool.h"
#include "core/flow/level_manager.h"
#include "core/rig/camera_control.h"
#include "core/rig/touch_operating_system.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/schema.h"

namespace core {
namespace {

constexpr float kReadySeconds = 0.5F;
constexpr const char* kEnableClip = "ToolEnable";

}  // namespace

void ToolBase::Describe(Schema<ToolBase>& schema) {
    schema.Required("ToolId", &ToolBase::ToolId);
    schema.Optional("ToolName", &ToolBase::ToolName);
    schema.Optional("EasyMode", &ToolBase::EasyMode);
    schema.Optional("triggerTrans", &ToolBase::triggerTrans);
    schema.Optional("AdhesiveMark", &ToolBase::AdhesiveMark);
    schema.Optional("toolRange", &ToolBase::toolRange);
    schema.Optional("JudgeFloat", &ToolBase::JudgeFloat);
    schema.Optional("useSca", &ToolBase::useSca);
    schema.Optional("isHaveHand", &ToolBase::isHaveHand);
    schema.Optional("leftHandDot", &ToolBase::leftHandDot);
    schema.Optional("rightHandDot", &ToolBase::rightHandDot);
    schema.Method("DelayClickTool", &ToolBase::DelayClickTool);
    schema.Method("EndEnableTool", &ToolBase::EndEnableTool);
    schema.Method("PlayEnableSound1", &ToolBase::PlayEnableSound1);
    schema.Method("PlayEnableSound2", &ToolBase::PlayEnableSound2);
}

void ToolBase::Check(ContentCheck& check) const {
    check.Require(!isHaveHand || leftHandDot || rightHandDot, "a tool with isHaveHand needs a hand dot");
    // A clip player is optional, but StateOnMoving plays this clip whenever there is one.
    if (const auto player = GetNode().Get<ClipPlayer>()) player->RequireClips(check, {kEnableClip});
}

void ToolBase::OnCreate() {
    const Node& node = GetNode();
    touchOperating = node.Get<TouchOperatingSystem>();
    ani = node.Get<ClipPlayer>();
    // The resting place and scale must be recorded before StateOnDisable, whose OnReset puts the
    // tool back to them.
    deVec2Pos = node.Position();
    defaultPos = node.LocalPosition();
    defaultSca = node.LocalScale();
    state_ = ToolState::Disable;
    StateOnDisable();
    isLocked_ = GameData::toolConfig().GetToolIsLocked(ToolId) != nullptr;
}

// The state isn't compared with the old one, so setting the same state again runs its handler
// again.
void ToolBase::SetState(ToolState state) {
    state_ = state;
    switch (state) {
        case ToolState::Disable:
            return StateOnDisable();
        case ToolState::Ready:
            // A video or a reward may have unlocked it since its creation.
            isLocked_ = isLocked_ && GameData::toolConfig().GetToolIsLocked(ToolId) != nullptr;
            // While the question is open the state is already Ready, though StateOnReady hasn't
            // run.
            return isLocked_ ? AskToUnlock() : StateOnReady();
        case ToolState::Moving:
            return StateOnMoving();
        case ToolState::Using:
            return StateOnUsing();
        case ToolState::Used:
            return isJump ? FinishSkipped() : StateOnUsed();
    }
}

void ToolBase::AskToUnlock() {
    // Both answers carry a tool's id, and one meant for another tool is ignored. Unlocking calls
    // StateOnReady directly, as going through SetState would test the lock again.
    const auto unlock = [this](int id) {
        if (id != ToolId) return;
        GameData::toolConfig().UnlockedTool(id);
        StateOnReady();
    };
    const auto skip = [this](int id) {
        if (id != ToolId) return;
        // Set before the change of state, because Used chooses between FinishSkipped and
        // StateOnUsed by it.
        isJump = true;
        SetState(ToolState::Used);
    };
    // The tool can't be pressed while the question is open; StateOnReady turns the collider on
    // again. The answers are bound before the question is shown, so that even an immediate one is
    // heard.
    SetColliderEnabled(false);
    ActionTool::GameAction().UnlockedToolAction = {this, unlock};
    ActionTool::GameAction().JumpToolAction = {this, skip};
    ActionTool::UIAction().UI_ShowUnlockTool(ToolId);
}

// A tool skipped before it was ever ready has no parent recorded and nothing to put back, so only
// the title is cleared and the customer moves on. One that has been ready, with isControl set,
// does nothing here.
void ToolBase::FinishSkipped() const {
    if (isControl) return;
    ActionTool::UIAction().UI_SetToolName(0);
    Customer().StartTool();
}

void ToolBase::StateOnDisable() {
    SetActiveIfSet(AdhesiveMark, false);
    OnReset();
    SetColliderEnabled(false);
    if (IsVideoCustomer()) SetLayer(SortingLayer::ground);
    SetActiveIfSet(toolRange, false);
}

void ToolBase::StateOnReady() {
    isControl = true;
    ActionTool::UIAction().UI_SetToolName(ToolId);
    ActionTool::UIAction().UI_SetToolNameStr(ToolName);
    // Remembered because MoveHandToDefault can hang the tool on a hand; StateOnUsed brings it back
    // here.
    parentTran = GetNode().Parent();
    OnReset();
    RequestVideoPreset(kTrayView);
    SetColliderEnabled(true);
    SetLayer(SortingLayer::Tool);
    // The name has to match the one registered in Describe.
    CallLater("DelayClickTool", kReadySeconds);
}

void ToolBase::DelayClickTool() {
    // If the pause is set when the delay runs out, the tool stays in Ready; nothing here tries
    // again.
    if (!pauseDelay) SetState(ToolState::Moving);
}

void ToolBase::StateOnMoving() {
    SetActiveIfSet(AdhesiveMark, true);
    if (ani) {
        isToolEnable = true;
        ani->SetEnabled(true);
        ani->Play(kEnableClip);
        SnapTo(Position());
        // The child animator is held still during the clip; DelayOnMoving sets it going again.
        if (const auto animator = GetNode().GetInChildren<Animator>()) animator->speed = 0;
    } else {
        Start(ScaToTar({useSca, 1}));
    }
    if (isHaveHand && rightHandDot) HoldWithHand(Hand::Right, rightHandDot, "work");
    if (isHaveHand && leftHandDot) HoldWithHand(Hand::Left, leftHandDot, "leftwork");
    SetLayer(SortingLayer::UI);
}

void ToolBase::EndEnableTool() {
    LogInfo("播放启用动画");
    Start(ScaToTar({useSca, 1}));
    DelayOnMoving(true);
    isToolEnable = false;
    RequestVideoPreset(kGameView);
}

void ToolBase::DelayOnMoving(bool Limit) {
    if (const auto animator = GetNode().GetInChildren<Animator>()) animator->speed = 1;
    VibrationController::instance->Impact();
    // In easy mode the tool goes to triggerTrans, which must then be set, as its position is read
    // without a test.
    Start(EasyMode ? MoveToTargetPoint(triggerTrans->Position()) : MoveTarget(Limit));
}

void ToolBase::StateOnUsing() {
    CameraControl::UsingTool() = true;
}

void ToolBase::StateOnUsed() {
    CameraControl::UsingTool() = false;
    SetLayer(SortingLayer::Tool);
    AllowDrag(false);
    HideProgress();
    // The parent comes back before OnReset, since defaultPos is relative to it; the other way
    // round, the tool would be placed relative to a hand. StateOnReady must have run to record
    // that parent.
    GetNode().SetParent(*parentTran);
    OnReset();
    SetColliderEnabled(false);
    ActionTool::UIAction().UI_SetToolName(0);
    // In easy mode the range stays as it was.
    if (!EasyMode) SetActiveIfSet(toolRange, false);
    DestroyHint();
}

// Sends the gripping hands back. With setParent the tool is hung on the hand and leaves with it;
// if both dots are set, the left hand comes second and keeps the tool.
void ToolBase::MoveHandToDefault(bool setParent) {
    if (!isHaveHand) return;
    const Ref<BothHands> hands = LevelManager::instance->_bothHands();
    if (rightHandDot) {
        ReleaseHand(Hand::Right);
        if (setParent) GetNode().SetParent(hands->rightHand->GetNode());
    }
    if (leftHandDot) {
        SendHand(Hand::Left, hands->left_start_dot);
        if (setParent) GetNode().SetParent(hands->leftHand->GetNode());
    }
}

void ToolBase::OnReset() {
    GetNode().SetLocalPosition(defaultPos);
    // The position jumps back at once, while the scale returns through a routine.
    Start(ScaToTar(defaultSca));
    MoveHandToDefault(false);
    AllowDrag(false);
}

void ToolBase::PlayEnableSound1() {
    PlaySound(&SourceBase::LipstickEnable);
}

void ToolBase::PlayEnableSound2() {
    SourceBase::instance->PlayTearPaperSound(SourceBase::kAnyClip);
}

}  // namespace core
