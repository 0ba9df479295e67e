#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/signal.h"
#include "engine/vocabulary.h"

namespace engine {
struct Sprite;
}

namespace core {

/// Requests to the level's camera, which adds and removes its own handlers.
struct CameraEvents {
    /// A size, or 0 for the default. Nothing listens: the camera zooms by itself.
    Signal<float> Camera_SetTargetOrSize;
    /// A centre, or the zero point for the default. Nothing listens.
    Signal<Vec2> Camera_SetTargetPos;
    Signal<int> Camera_SetColor;
    /// An index into the camera's presets.
    Signal<int> Camera_SetCameraData;
    Signal<int> Camera_SetVlogCameraData;
};

/// Requests to the lasting interface. The last handler assigned wins.
struct UIEvents {
    /// A tool id; one below 10 clears the name.
    Callback<int> UI_SetToolName;
    Callback<const std::string&> UI_SetToolNameStr;
    /// Current, total and the number of segments; (-1, -1, 0) hides the bar.
    Callback<float, float, int> UI_AddBar;
    /// What the done button does.
    Callback<Callback<>> UI_ShowSubBut;
    /// What the OK and the reset button do.
    Callback<Callback<>, Callback<>> UI_ShowScissorBut;
    Callback<int> UI_ShowUnlockTool;
    Callback<const std::string&> UI_ShowUnlockClothing;
    Callback<const std::vector<std::shared_ptr<Sprite>>&> UI_ShowRewardUI;
    Callback<const std::vector<std::shared_ptr<Sprite>>&> UI_ShowGiftRewardUI;
    Callback<> UI_NewCharacter;
};

/// The answers of an unlock panel. The waiting item assigns them, and ignores any id but its own.
struct GameEvents {
    Callback<int> UnlockedToolAction;
    Callback<int> JumpToolAction;
    Callback<const std::string&> UnlockedClothingAction;
    Callback<const std::string&> JumpClothingAction;
};

/// The hub through which tools, story, camera and interface talk without knowing each other. A raise runs its
/// handlers at once, and does nothing when there is none.
struct ActionTool {
    static CameraEvents& CameraAction() { return Global<CameraEvents>(); }
    static UIEvents& UIAction() { return Global<UIEvents>(); }
    static GameEvents& GameAction() { return Global<GameEvents>(); }
};

/// Asks the camera to close in on a point.
inline void RequestCloseUp(float size, Vec2 centre) {
    ActionTool::CameraAction().Camera_SetTargetOrSize(size);
    ActionTool::CameraAction().Camera_SetTargetPos(centre);
}

inline void RequestDefaultView() {
    RequestCloseUp(0, {});
}

}  // namespace core
