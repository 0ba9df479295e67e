#pragma once

#include <optional>

#include "engine/input/input.h"
#include "engine/vocabulary.h"

namespace engine {
class Camera;
}

namespace core {

/// Reads of the first finger on the screen. A position or a movement is a fault when there is none.
class InputUnified {
public:
    static bool GetMouseDown();
    static bool GetMouseUp();
    /// Down, and not lifted in this frame.
    static bool IsTouching();
    static int InputCount();
    /// Touching, and over a widget.
    static bool IsOverUI();

    static Vec3 MousePosition();
    static Vec2 MouseDelta();
    /// In inches.
    static Vec2 MouseRealDelta();
    static Vec3 WorldPosition(const Camera& camera, float z);
    static Vec3 WorldPosition(const Camera& camera, Vec3 screenPoint, float z);

    static std::optional<Touch> GetTouchByFingerId(int fingerId);
};

}  // namespace core
