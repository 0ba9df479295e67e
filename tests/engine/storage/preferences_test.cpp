/*
 * Stores values through one Preferences object and mostly reads them back through a new one, so
 * that they have to pass through the JSON file in a temporary folder. The tests cover when that
 * file is written and how values of the wrong type read. They also damage the file, and block its
 * folder, to see what still works.
 */
#include "engine/storage/preferences.h"

#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

class PreferencesTest : public testing::Test {
protected:
    // There is no Flush here: the temporary writes its change as it is destroyed.
    void StoreLevel(int level) { Preferences(folder.Path()).SetInt("level", level); }
    int StoredLevel() { return Preferences(folder.Path()).GetInt("level", -1); }

    support::TempFolder folder;
    // Has to stay below folder, from which its path is built.
    std::filesystem::path file = folder.Path() / "preferences.json";
};

TEST_F(PreferencesTest, WritesOnlyOnFlushAndOnlyChanges) {
    Preferences preferences(folder.Path());
    preferences.SetFloat("volume", 0.3F);
    preferences.SetString("language", "中文");
    EXPECT_FALSE(exists(file));
    preferences.Flush();
    EXPECT_EQ(Preferences(folder.Path()).GetFloat("volume"), 0.3F);
    EXPECT_EQ(Preferences(folder.Path()).GetString("language"), "中文");

    remove(file);
    preferences.SetFloat("volume", 0.3F);
    preferences.Flush();
    EXPECT_FALSE(exists(file));
}

TEST_F(PreferencesTest, WrongTypesReadAsAbsentAndUnknownKeysSurvive) {
    ReplaceFile(file, R"({"text": "7", "half": 1.5, "huge": 99999999999, "future": [1, 2], "whole": 2})");
    StoreLevel(3);
    const Preferences preferences(folder.Path());
    // Digits in quotes, a fraction, a number beyond the range of int and a list all give the
    // default, not a converted value.
    for (const char* key : {"text", "half", "huge", "future"}) EXPECT_EQ(preferences.GetInt(key, -1), -1) << key;
    EXPECT_EQ(preferences.GetString("whole", "none"), "none");
    EXPECT_EQ(preferences.GetFloat("whole"), 2);
    EXPECT_TRUE(preferences.Has("future"));
}

TEST_F(PreferencesTest, DamagedFilesAreSetAsideAndTheBackupServes) {
    StoreLevel(1);
    // The second store leaves level 1 in the backup, so a damaged file reads as 1 and not as 2.
    StoreLevel(2);
    for (const char* damage : {"{\"level\": ", "[]"}) {
        ReplaceFile(file, damage);
        EXPECT_EQ(StoredLevel(), 1);
    }
    StoreLevel(5);
    EXPECT_EQ(StoredLevel(), 5);
    EXPECT_EQ(ReadFile(file.string() + ".damaged-1"), "{\"level\": ");
    EXPECT_EQ(ReadFile(file.string() + ".damaged-2"), "[]");
}

TEST_F(PreferencesTest, AnUnwritableFolderIsLoggedOnceAndPlayGoesOn) {
    ReplaceFile(file, "a file, so no folder can be made below it");
    int lines = 0;
    const LogListener listener([&](LogLevel, std::string_view) { ++lines; });
    Preferences preferences(file / "data");
    for (int level = 1; level <= 3; ++level) {
        preferences.SetInt("level", level);
        preferences.Flush();
    }
    // Three changes are flushed in vain, yet one line is logged and the last value is still there
    // in memory.
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(preferences.GetInt("level"), 3);
}

}  // namespace
}  // namespace engine
