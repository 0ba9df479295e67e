/*
 * Saves drawn frames as numbered PNG files, one at a time or as a running series, on key presses
 * or schema calls. The first frame sets `Path` and empties the folder there if it lies inside the
 * data folder. `Shot` and `Recording` wait for the end of a frame, then hand a file name to
 * `Save`; the series goes on while `IsRecord` holds.
 */
#include "core/dev/shot_video.h"

#include <fmt/format.h>

#include "engine/base/files.h"
#include "engine/graphics/png.h"
#include "engine/graphics/screen_reader.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"

namespace core {
namespace {

constexpr float kPauseAfterShot = 0.1F;

/// Whether `folder` lies below the data folder, and is not the data folder itself.
bool IsInsideDataFolder(const std::filesystem::path& folder) {
    const std::filesystem::path& data = Global<DataFolder>().path;
    // An empty data path can't bound anything, so every folder is refused.
    if (data.empty()) return false;
    const std::filesystem::path outer = std::filesystem::weakly_canonical(data);
    const std::filesystem::path inner = std::filesystem::weakly_canonical(folder);
    // Compares whole path elements, so for /data/game the sibling /data/game2 is refused, though
    // it begins with the same text.
    const auto [end, rest] = std::ranges::mismatch(outer, inner);
    // `rest` is the first element below the data folder. It is missing or empty when both are the
    // same folder, as with an empty `PicSavePath`.
    return end == outer.end() && rest != inner.end() && !rest->empty();
}

}  // namespace

void ShotVideo::Describe(Schema<ShotVideo>& schema) {
    schema.Optional("PicSavePath", &ShotVideo::PicSavePath);
    schema.Optional("RecordPath", &ShotVideo::RecordPath);
    schema.Method("ShotScreen", &ShotVideo::ShotScreen);
    schema.Method("Record", &ShotVideo::Record);
}

void ShotVideo::OnFirstFrame() {
    World::Current().KeepAcrossScenes(GetNode());
    const std::filesystem::path& data = Global<DataFolder>().path;
    Path = data / PicSavePath;
    SetPath(Path);
    if (!RecordPath.empty()) SetPath(data / RecordPath);
}

bool ShotVideo::SetPath(const std::filesystem::path& folder) {
    // Goes before `remove_all`, which deletes everything below the folder: a path with `..` or an
    // absolute one can lead out of the data folder.
    if (!IsInsideDataFolder(folder)) {
        LogError("won't empty " + folder.string() + ": only a folder inside the data folder is emptied");
        return false;
    }
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return true;
}

void ShotVideo::OnFrame() {
    const Input& input = Global<Input>();
    if (input.WasKeyPressed(' ') && !IsShot) ShotScreen();
    if (input.WasKeyPressed('r')) Record();
    if (input.WasKeyPressed('s')) IsRecord = false;
}

void ShotVideo::Record() {
    IsRecord = true;
    Start(Recording());
}

bool ShotVideo::StopRecord() {
    IsRecord = false;
    return false;
}

bool ShotVideo::StartRecord() {
    IsRecord = true;
    return true;
}

Routine ShotVideo::Shot() {
    co_await EndOfFrame();
    Save(Path / fmt::format("{}.png", Global<Counters>().count++));
    LogInfo("Fin the work gender texture");
    co_await Seconds(kPauseAfterShot);
    IsShot = false;
}

Routine ShotVideo::Recording() {
    while (IsRecord) {
        co_await EndOfFrame();
        // The flag can be cleared during the wait; without this second test, one more frame would
        // be saved after the stop.
        if (!IsRecord) break;
        Save(Path / fmt::format("frame-{}.png", Global<Counters>().RecordCount++));
        LogInfo(fmt::format("Fin the work CaptureVideo texture {}", Global<Counters>().RecordCount));
        co_await NextFrame();
    }
}

void ShotVideo::Save(const std::filesystem::path& file) const {
    const auto& read = Global<ScreenReader>().read;
    // The caller has used up its number by now, so a skipped picture leaves a gap in the names.
    if (!read) return LogWarning("no frame is drawn to save as " + file.string());
    ReplaceFile(file, EncodePng(read()));
}

}  // namespace core
