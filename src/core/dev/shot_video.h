#pragma once

#include <filesystem>
#include <string>

#include "engine/vocabulary.h"

namespace core {

/// Saves the screen as numbered pictures: Space takes one, R starts a recording of every frame and S stops it. The
/// pictures go to `PicSavePath` in the data folder, which is emptied when the scene starts; recorded frames are named
/// "frame-<n>.png", so that they never replace a shot.
class ShotVideo final : public Component {
public:
    static void Describe(Schema<ShotVideo>& schema);

    void ShotScreen() {
        IsShot = true;
        Start(Shot());
    }
    void Record();
    bool StopRecord();
    bool StartRecord();
    /// Empties `folder`, or makes it. False, doing nothing, unless it lies inside the data folder.
    static bool SetPath(const std::filesystem::path& folder);

    /// Both within the data folder.
    std::string PicSavePath = "MyPhoto";
    std::string RecordPath;

private:
    /// Run on for the launch, so that the names go on after a change of scene.
    struct Counters {
        int count = 0;
        int RecordCount = 0;
    };

    void OnFirstFrame() override;
    void OnFrame() override;
    Routine Shot();
    Routine Recording();
    void Save(const std::filesystem::path& file) const;

    std::filesystem::path Path;
    bool IsShot = false;
    bool IsRecord = false;
};

}  // namespace core
