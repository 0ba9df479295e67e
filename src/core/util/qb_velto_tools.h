#pragma once

#include <array>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/vocabulary.h"

namespace core {

/// Screen classes by the ratio of the long side to the short one.
enum class IPhoneDeviceType { IPad = 0, IPhone = 1, IPhoneX = 2 };

constexpr auto NamesOf(IPhoneDeviceType /*type*/) {
    return std::array{"IPad", "IPhone", "IPhoneX"};
}

/// Screen, node and file helpers.
struct QBVeltoTools {
    static constexpr const char* kTextFolder = "texts";

    static Vec2 ScreenToUIPosition(Vec2 screenPosition);
    /// From `min` at a ratio of 1.2 to `max` at 2.1, and on beyond both.
    static float GetScreenCorrectValue(float min, float max);
    static float GetScreenCorrectValue(float min, float max, float startAspect, float endAspect);
    /// The node at `hiddenPath` below the active one at `explicitPath`, active or not; empty when either is missing.
    static Ref<Node> FindHiddenTransform(const std::string& explicitPath, const std::string& hiddenPath);
    /// Moves `current` under `parent`, at its origin and at scale one.
    static void SetParent(Node& current, Node& parent);
    static void DestroyAllChildObject(Ref<Node> parent);
    static void SetChildObjectState(Ref<Node> parent, bool state);
    /// The turn by `angle` about `axis`, which is used as it is, unnormalised.
    static glm::quat GetQuaternionByAxisAndAngle(Vec3 axis, float angle);
    /// Writes `content` to `fileName` ("text.txt" if empty) in `fileSavePath`, or in the data folder's "texts" when
    /// that is empty, and opens it if asked. The name must be a plain file name.
    static void GenerateTextFile(const std::string& content, const std::string& fileSavePath,
                                 const std::string& fileName, bool autoOpen);
    /// Makes the folder unless a file has that name.
    static void CheckPath(const std::string& filePath);
    static IPhoneDeviceType GetDeviceType();
    static std::string GetStreamingDataPath();
    /// Whether yesterday lies in the week of today, weeks starting on Sunday.
    static bool IsNextWeek();
};

}  // namespace core
