/*
 * Checks the saving of screenshots and recordings, the guard on the folder that gets emptied, and
 * the level stored for a certain scene name. The fixture points the data folder at a temporary one
 * and replaces the screen reader with one that returns a single texel. Tests press keys, let
 * frames run and look at the files left on disk.
 */
#include <gmock/gmock.h>

#include "core/dev/shot_video.h"
#include "core/dev/test_anim.h"
#include "engine/base/files.h"
#include "engine/graphics/png.h"
#include "engine/graphics/screen_reader.h"
#include "engine/input/input.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "support/temp_folder.h"
#include "support/test_world.h"

namespace core {
namespace {

using testing::UnorderedElementsAreArray;

struct Shots : support::WorldTest {
    Shots() {
        Provide(std::make_shared<DataFolder>(DataFolder{data.Path()}));
        // Each frame looks different: its number in the red of one texel.
        Global<ScreenReader>().read = [] {
            // The cast keeps the low 8 bits, so frames 256 apart would look alike.
            return Bitmap(1, 1, {static_cast<std::uint8_t>(Global<Clock>().frame), 0, 0, 255});
        };
    }

    ShotVideo& Camera(const std::string& picSavePath = "MyPhoto") {
        Node& node = AddNode("Camera");
        // The node is inactive while the component is added, so that PicSavePath is set before the
        // component wakes up and uses it.
        node.SetActive(false);
        auto& camera = node.Add<ShotVideo>();
        camera.PicSavePath = picSavePath;
        node.SetActive(true);
        RunFrames(1);
        return camera;
    }

    static void Key(char key) {
        Global<Input>().ReportKey(key);
        RunFrames(1);
    }

    // A directory is listed in no fixed order, so callers compare the names without regard to
    // order.
    std::vector<std::string> Saved() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(data.Path() / "MyPhoto"))
            names.push_back(entry.path().filename().string());
        return names;
    }

    std::string Saved(const std::string& name) const { return *ReadFile(data.Path() / "MyPhoto" / name); }

    support::TempFolder data;
};

TEST_F(Shots, SpaceTakesOneShotAndIsIgnoredUntilItsPauseIsOver) {
    std::filesystem::create_directories(data.Path() / "MyPhoto");
    ReplaceFile(data.Path() / "MyPhoto/old.png", "stale");
    ShotVideo& camera = Camera();
    EXPECT_TRUE(Saved().empty()) << "the folder starts empty";
    Key(' ');
    // Falls into the pause after the first shot and saves nothing; the press 0.2 seconds later
    // gives 1.png.
    Key(' ');
    RunFor(0.2F);
    Key(' ');
    EXPECT_THAT(Saved(), UnorderedElementsAreArray({"0.png", "1.png"}));
    RunFor(0.2F);
    // The button's shot and the key press right after it share one pause, so together they add
    // just 2.png.
    camera.ShotScreen();
    Key(' ');
    RunFor(0.2F);
    EXPECT_THAT(Saved(), UnorderedElementsAreArray({"0.png", "1.png", "2.png"})) << "a shot asked for by a button too";
}

TEST_F(Shots, ARecordingSavesEveryFrameWithoutReplacingAShot) {
    Camera();
    Key(' ');
    const std::string shot = Saved("0.png");
    Key('r');
    RunFrames(3);
    // Four frames are saved: the three run in between and one of the two in which a key was
    // pressed. The three after the stop add none. Recorded frames have a name prefix of their own,
    // so 0.png keeps its content.
    Key('s');
    RunFrames(3);
    EXPECT_THAT(Saved(),
                UnorderedElementsAreArray({"0.png", "frame-0.png", "frame-1.png", "frame-2.png", "frame-3.png"}));
    EXPECT_EQ(Saved("0.png"), shot);
    EXPECT_NE(Saved("frame-0.png"), Saved("frame-1.png"));
}

TEST_F(Shots, OnlyAFolderInsideTheDataFolderIsEmptied) {
    const support::TempFolder outside;
    ReplaceFile(outside.Path() / "keep", "1");
    ReplaceFile(data.Path() / "preferences.json", "{}");
    // Every one of these paths leads to the data folder itself or out of it, some only once the
    // dots are resolved. A comparison of the bare text would let "a/../" through, and the
    // preferences would be deleted.
    for (const std::filesystem::path& folder : {data.Path(), data.Path() / "", data.Path() / "a/../", outside.Path(),
                                                data.Path() / ".." / outside.Path().filename()}) {
        EXPECT_FALSE(ShotVideo::SetPath(folder)) << folder;
    }
    // An empty save path means the data folder itself, which must keep its files.
    Camera("");
    EXPECT_TRUE(std::filesystem::exists(outside.Path() / "keep"));
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "preferences.json"));
    // Missing parent folders are created as well.
    EXPECT_TRUE(ShotVideo::SetPath(data.Path() / "a/b"));
    EXPECT_TRUE(std::filesystem::is_directory(data.Path() / "a/b"));
}

TEST_F(Shots, AStandInFirstSceneStoresTheThirdLevelAndOnlyThen) {
    world.Scene().SetName("Level");
    TestAnim::Initialize();
    EXPECT_FALSE(Global<Preferences>().Has("lvId"));
    world.Scene().SetName("ManGame-2");
    TestAnim::Initialize();
    // Levels count from 0, so 2 is the third.
    EXPECT_EQ(Global<Preferences>().GetInt("lvId"), 2);
}

}  // namespace
}  // namespace core
