/*
 * Static helpers for layout, nodes, text files and dates, working on engine globals and on the
 * nodes passed in. Layout values and the screen class both rest on the ratio of the long side to
 * the short one, so turning the screen changes neither. Saving a text runs from checking the name
 * through making the folder to replacing the file.
 */
#include "core/util/qb_velto_tools.h"

#include <ctime>
#include <filesystem>

#include "core/util/file_opener.h"
#include "core/util/plain_name.h"
#include "engine/base/files.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"

namespace core {
namespace {

constexpr float kNarrowAspect = 1.2F;
constexpr float kWideAspect = 2.1F;
constexpr float kTabletAspect = 1.34F;
constexpr double kSecondsPerDay = 86400;

float Aspect() {
    const Vec2 size = Global<Screen>().size;
    return std::max(size.x, size.y) / std::min(size.x, size.y);
}

/// The date on which the week of this moment began, as days since 1970.
long WeekStart(double seconds) {
    const auto moment = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&moment, &local);
    // The UTC offset is added before dividing so that days turn at local midnight, and `floor`
    // keeps times before 1970 in the right day. Second 0 in UTC is day 0, a Thursday with
    // `tm_wday` 4, so its week began on day -4.
    const long day = static_cast<long>(std::floor((seconds + static_cast<double>(local.tm_gmtoff)) / kSecondsPerDay));
    return day - local.tm_wday;
}

}  // namespace

Vec2 QBVeltoTools::ScreenToUIPosition(Vec2 /*screenPosition*/) {
    return {};
}

float QBVeltoTools::GetScreenCorrectValue(float min, float max) {
    return GetScreenCorrectValue(min, max, kNarrowAspect, kWideAspect);
}

float QBVeltoTools::GetScreenCorrectValue(float min, float max, float startAspect, float endAspect) {
    // With 10 and 20, a ratio of 1.65 between 1.2 and 2.1 gives 15. The two ratios must differ,
    // since their difference is the divisor.
    return min + (max - min) * (Aspect() - startAspect) / (endAspect - startAspect);
}

Ref<Node> QBVeltoTools::FindHiddenTransform(const std::string& explicitPath, const std::string& hiddenPath) {
    const Ref<Node> shown = World::Current().Scene().Find(explicitPath);
    if (!shown || !shown->IsActiveInScene()) return {};
    return shown->Find(hiddenPath);
}

void QBVeltoTools::SetParent(Node& current, Node& parent) {
    current.SetParent(parent);
    current.SetLocalPosition({});
    current.SetLocalScale(Vec3(1));
}

void QBVeltoTools::DestroyAllChildObject(Ref<Node> parent) {
    if (!parent) return LogError("Transform为空");
    for (const auto& child : parent->Children()) child->Destroy();
}

void QBVeltoTools::SetChildObjectState(Ref<Node> parent, bool state) {
    if (!parent) return LogError("Transform为空");
    for (const auto& child : parent->Children()) child->SetActive(state);
}

glm::quat QBVeltoTools::GetQuaternionByAxisAndAngle(Vec3 axis, float angle) {
    const float half = glm::radians(angle) / 2;
    // A quarter turn about (0, 0, 1) gives about (0.707, 0, 0, 0.707), real part first.
    const Vec3 part = axis * std::sin(half);
    return {std::cos(half), part.x, part.y, part.z};
}

void QBVeltoTools::GenerateTextFile(const std::string& content, const std::string& fileSavePath,
                                    const std::string& fileName, bool autoOpen) {
    LogInfo(content);
    const std::string name = fileName.empty() ? "text.txt" : fileName;
    // Checked before the folder is made, so a bad name leaves nothing on disk.
    RequirePlainFileName(name, "the text file");
    const std::filesystem::path folder =
        fileSavePath.empty() ? Global<DataFolder>().path / kTextFolder : std::filesystem::path(fileSavePath);
    CheckPath(folder);
    const std::filesystem::path file = folder / name;
    ReplaceFile(file, content);
    if (autoOpen) Global<FileOpener>().open(file);
}

void QBVeltoTools::CheckPath(const std::string& filePath) {
    if (!std::filesystem::is_regular_file(filePath)) std::filesystem::create_directories(filePath);
}

IPhoneDeviceType QBVeltoTools::GetDeviceType() {
    const float aspect = Aspect();
    // 1024 by 768 is about 1.33 and falls below the limit; a ratio of exactly 2.1 is already
    // IPhoneX.
    if (aspect < kTabletAspect) return IPhoneDeviceType::IPad;
    return aspect < kWideAspect ? IPhoneDeviceType::IPhone : IPhoneDeviceType::IPhoneX;
}

std::string QBVeltoTools::GetStreamingDataPath() {
    return "jar:file://" + Global<DataFolder>().path.string() + "!/assets";
}

bool QBVeltoTools::IsNextWeek() {
    const double now = Global<Calendar>().now();
    // Noon on a Sunday gives false, as the day before belongs to another week; noon on a Wednesday
    // gives true.
    return WeekStart(now) == WeekStart(now - kSecondsPerDay);
}

}  // namespace core
