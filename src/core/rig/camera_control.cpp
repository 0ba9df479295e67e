/*
 * Eases the main camera towards a target position and a target size. Events and EnableCamera set
 * the targets from presets, and EaseToTargets, an endless routine started in OnCreate, moves the
 * camera after them a step at a time. During the Game state OnAfterFrame also writes the size
 * target from the player's input, so a preset's size gives way at the next touch. The second vlog
 * camera has a routine of its own that ends on arrival.
 */
#include "core/rig/camera_control.h"

#include "core/events/action_tool.h"
#include "core/flow/level_manager.h"
#include "core/rig/input_unified.h"
#include "core/story/plot_script.h"
#include "engine/animation/clip_player.h"
#include "engine/graphics/camera.h"
#include "engine/scene/schema.h"

namespace core {
namespace {

constexpr float kPlaySize = 10;
/// Tall screens are narrow, and need a wider view to show the whole customer.
constexpr float kTallScreenPlaySize = 11;
constexpr float kWorkZoom = 1;
constexpr float kVlogArrival = 0.1F;

// A type of its own gives the flag its own slot in Global; UsingTool hands out a reference, so
// callers can set it as well as read it.
struct ToolInUse {
    bool value = false;
};

bool IsPlaying() {
    const Ref<LevelManager> level = LevelManager::instance;
    return level && !level->plotScript.empty() && level->plotScript[0]->State() == PlotGameState::Game;
}

}  // namespace

void CameraData::Describe(Schema<CameraData>& schema) {
    schema.Optional("info", &CameraData::info);
    schema.Optional("PosVec", &CameraData::PosVec);
    schema.Optional("OrSize", &CameraData::OrSize);
}

void CameraControl::Describe(Schema<CameraControl>& schema) {
    schema.Required("cameraDatas", &CameraControl::cameraDatas);
    schema.Optional("CameraGroundColor", &CameraControl::CameraGroundColor);
    schema.Optional("vlogCamera", &CameraControl::vlogCamera);
    schema.Optional("AuxiliaryCamera", &CameraControl::AuxiliaryCamera);
    schema.Optional("ScalingSpeed", &CameraControl::ScalingSpeed);
    schema.Optional("MoveSpeed", &CameraControl::MoveSpeed);
    schema.Method("EnableSetCameraData", &CameraControl::EnableSetCameraData);
}

void CameraControl::Check(ContentCheck& check) const {
    check.Require(static_cast<bool>(GetNode().Get<Camera>()), "CameraControl belongs on the camera's node");
    check.Require(std::ssize(cameraDatas) > kTrayView, "cameraDatas needs the presets 0 to 5");
    // SetVlogCamera moves entry 1, so a single camera would leave it without one to move.
    check.Require(vlogCamera.size() != 1, "vlogCamera needs two cameras, or none");
}

bool& CameraControl::UsingTool() {
    return Global<ToolInUse>().value;
}

void CameraControl::OnCreate() {
    mainCamera = Camera::Main();
    // The handlers are registered under this, the key by which OnDisable removes them.
    auto& events = ActionTool::CameraAction();
    events.Camera_SetCameraData.Add({this, [this](int id) { SetCameraData(id); }});
    events.Camera_SetVlogCameraData.Add({this, [this](int id) { SetVlogCamera(id); }});
    events.Camera_SetColor.Add({this, [this](int id) { SetColor(id); }});

    const Int2 screen = Global<Screen>().size;
    // True for screens less than twice as tall as wide. At 1080 by 1920, 1920 is below 2160 and
    // the play size is 10; at 1080 by 2400 it isn't, and the size is 11.
    isAdvance = screen.y < 2 * screen.x;
    // Current and target values start out equal, so the camera rests until a target changes. The
    // defaults are kept for presets that hold zero.
    defaultOrSize = OrthographicSize = targetOrSize = mainCamera->size;
    defaultPos = Position = targetPos = mainCamera->GetNode().Position();
    Start(EaseToTargets());
}

void CameraControl::OnDisable() {
    auto& events = ActionTool::CameraAction();
    events.Camera_SetCameraData.Remove(this);
    events.Camera_SetVlogCameraData.Remove(this);
    events.Camera_SetColor.Remove(this);
}

// On a screen with play size 10, holding the pointer with a tool in use aims for 9, and letting go
// aims for 10 again. Without input the target is left alone, so a preset's size lasts until then.
void CameraControl::OnAfterFrame() {
    if (!IsPlaying() || InputUnified::InputCount() == 0) return;
    const float size = isAdvance ? kPlaySize : kTallScreenPlaySize;
    const auto& input = Global<Input>();
    if (!UsingTool() || InputUnified::IsOverUI() || input.WasPointerReleased()) {
        targetOrSize = size;
    } else if (input.IsPointerHeld()) {
        targetOrSize = size - kWorkZoom;
    }
}

void CameraControl::EnableCamera() {
    if (IsVideoCustomer()) {
        LogInfo("视频模式");
        SetCameraData(kStoryView);
        GetNode().Get<ClipPlayer>()->Play("CameraEnable");
    } else {
        SetCameraData(kGameView);
    }
}

void CameraControl::SetCameraData(int id) {
    LogInfo("设置坐标");
    const CameraData& preset = cameraDatas.at(static_cast<std::size_t>(id));
    SetTargetPos(preset.PosVec);
    SetTargetOrSize(preset.OrSize);
}

// Zero stands for "not set": a preset at (0, 0) sends the camera back to where it started.
// SetTargetOrSize treats a size of 0 the same way.
void CameraControl::SetTargetPos(Vec2 target) {
    targetPos = target == Vec2(0) ? defaultPos : target;
}

void CameraControl::SetTargetOrSize(float target) {
    targetOrSize = target == 0 ? defaultOrSize : target;
}

void CameraControl::SetColor(int id) {
    const Color color = CameraGroundColor.at(static_cast<std::size_t>(id));
    mainCamera->background = color;
    for (const Ref<Camera>& camera : AuxiliaryCamera) camera->background = color;
}

// Takes just the position from the preset; its size isn't applied to this camera.
void CameraControl::SetVlogCamera(int id) {
    Start(MoveVlogCamera(vlogCamera.at(1)->GetNode(), cameraDatas.at(static_cast<std::size_t>(id)).PosVec));
}

// Each step covers a fraction of what is left, so the motion slows as it nears the target. If
// DeltaTime() * ScalingSpeed is 0.1, a size of 10 heading for 9 becomes 9.9, then 9.81.
Routine CameraControl::EaseToTargets() {
    while (true) {
        if (OrthographicSize != targetOrSize) {
            OrthographicSize = Lerp(OrthographicSize, targetOrSize, DeltaTime() * ScalingSpeed);
            mainCamera->size = OrthographicSize;
        }
        if (Position != targetPos) {
            Position = Lerp(Position, targetPos, DeltaTime() * MoveSpeed);
            mainCamera->GetNode().SetPosition({Position, kDepth});
        }
        co_await FixedStep();
    }
}

// Steps of this kind shrink as they near the target, so the routine stops once the camera is
// within 0.1 and leaves it there.
Routine CameraControl::MoveVlogCamera(Ref<Node> camera, Vec2 target) {
    while (Distance(camera->LocalPosition(), target) > kVlogArrival) {
        camera->SetLocalPosition({Lerp(Vec2(camera->LocalPosition()), target, DeltaTime() * MoveSpeed), kDepth});
        co_await FixedStep();
    }
}

}  // namespace core
