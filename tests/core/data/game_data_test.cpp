/*
 * Checks how saved progress and the tool configuration come through a launch of the game. The
 * fixture provides a pack holding one configuration, and Launch writes the progress to the
 * preferences before it adds the component that reads them. The tests then call static functions
 * and compare their answers with the stored values.
 */
#include "core/data/game_data.h"

#include <climits>

#include "core/data/stored_tool_config.h"
#include "engine/assets/value_codec.h"
#include "engine/storage/preferences.h"
#include "support/test_world.h"

namespace core {
namespace {

class GameDataTest : public support::WorldTest {
protected:
    /// The stored list of locked tools is out of step with the flags, to tell which of the two a launch used.
    GameDataTest() {
        ToolConfig config;
        config.toolInfos = {{.ID = 1, .Locked = true}, {.ID = 2}};
        config.lockedTool = {{.ID = 2}};
        const PackKey key{AssetKind::Data, ToolConfig::kResource};
        Provide(std::make_shared<Assets>(Pack::FromEntries({{key, EncodeValue(StoreToolConfig(config))}})));
    }

    // The preferences must be set before the node is added, since the launch takes its progress
    // from them. A second call in one test acts as a later launch with the same preferences.
    void Launch(int level, int stars) {
        preferences.SetInt("lvId", level);
        preferences.SetInt("starNum", stars);
        AddNode("GameData").Add<GameData>();
        RunFrames(1);
    }

    Preferences& preferences = Global<Preferences>();
};

TEST_F(GameDataTest, ImpossibleProgressReadsAsZero) {
    // Levels run from 0 to 13, so 14 is the first one too high.
    for (const auto& [level, stars] : {std::pair{14, -1}, std::pair{-1, INT_MIN}}) {
        Launch(level, stars);
        EXPECT_EQ(GameData::lvId(), 0);
        EXPECT_EQ(GameData::starNum(), 0);
    }
}

TEST_F(GameDataTest, LevelsGoRoundAndAreStored) {
    Launch(12, 0);
    for (const int expected : {13, 0}) {
        GameData::NextLv();
        EXPECT_EQ(GameData::lvId(), expected);
        // The default of -1 tells a missing key from a stored 0.
        EXPECT_EQ(preferences.GetInt("lvId", -1), expected);
    }
}

TEST_F(GameDataTest, StarsNeitherGoNegativeNorOverflow) {
    Launch(0, 3);
    // The argument is a change, not a total: 3 - 5 would be negative, so it is refused and 3
    // stays.
    EXPECT_FALSE(GameData::SetStarNum(-5));
    EXPECT_EQ(GameData::starNum(), 3);
    // 3 + INT_MAX does not fit an int and stops at INT_MAX; taking INT_MAX away again gives
    // exactly 0, which is allowed.
    EXPECT_TRUE(GameData::SetStarNum(INT_MAX));
    EXPECT_EQ(preferences.GetInt("starNum"), INT_MAX);
    EXPECT_TRUE(GameData::SetStarNum(-INT_MAX));
    EXPECT_EQ(preferences.GetInt("starNum"), 0);
}

TEST_F(GameDataTest, OnlyTheFirstLaunchBuildsTheLockedLists) {
    Launch(0, 0);
    EXPECT_TRUE(GameData::toolConfig().GetToolIsLocked(1));
    EXPECT_FALSE(GameData::toolConfig().GetToolIsLocked(2));
    // This launch takes the stored list as it is, so tool 2 is locked despite its flag.
    Launch(0, 0);
    EXPECT_FALSE(GameData::toolConfig().GetToolIsLocked(1));
    EXPECT_TRUE(GameData::toolConfig().GetToolIsLocked(2));
}

}  // namespace
}  // namespace core
