#pragma once

#include <string>

#include "engine/vocabulary.h"

namespace engine {
class Camera;
}

namespace core {

// The presets that the game asks for with `Camera_SetCameraData`.
inline constexpr int kStoryView = 0;
inline constexpr int kGameView = 1;
/// The ending.
inline constexpr int kStudioView = 2;
inline constexpr int kVlogView = 4;
/// A video customer with her tray, while a tool is picked up and between trays. The ending's view would
/// leave her off the screen.
inline constexpr int kTrayView = 5;

/// A preset of the camera. A zero stands for the camera's own starting value.
struct CameraData {
    static void Describe(Schema<CameraData>& schema);

    /// For the reader of the content.
    std::string info;
    Vec2 PosVec{};
    float OrSize = 0;
};

/// Eases the main camera towards the preset that was last asked for, and zooms in while a tool is worked.
/// It has to be created before the `LevelManager`, which asks for a preset at once.
class CameraControl final : public Component {
public:
    static constexpr float kDepth = -50;

    static void Describe(Schema<CameraControl>& schema);

    /// True while a tool is in use. It outlasts the scene.
    static bool& UsingTool();

    void SetCameraData(int id);
    void SetVlogCamera(int id);
    void SetColor(int id);
    void SetTargetPos(Vec2 target);
    void SetTargetOrSize(float target);
    /// Takes the preset that the level's customer starts with.
    void EnableCamera();
    void EnableSetCameraData() { SetCameraData(kStoryView); }

    std::vector<CameraData> cameraDatas;
    std::vector<Color> CameraGroundColor;
    /// The second one is moved by `SetVlogCamera`.
    Refs<Camera> vlogCamera;
    /// These share the main camera's background colour.
    Refs<Camera> AuxiliaryCamera;
    float ScalingSpeed = 1;
    float MoveSpeed = 1;
    float targetOrSize = 0;
    Vec2 targetPos{};

private:
    void Check(ContentCheck& check) const override;
    void OnCreate() override;
    void OnAfterFrame() override;
    void OnDisable() override;

    Routine EaseToTargets();
    Routine MoveVlogCamera(Ref<Node> camera, Vec2 target);

    Ref<Camera> mainCamera;
    float defaultOrSize = 0;
    float OrthographicSize = 0;
    Vec2 defaultPos{};
    Vec2 Position{};
    /// The screen is less than twice as tall as it is wide.
    bool isAdvance = false;
};

}  // namespace core
