/*
 * Holds the level, the stars and the gift times in the world's `Progress`, and writes the level
 * and the stars through to the preferences at each change. Until the first frame fills this state,
 * the static accessors read zeros.
 */
#include "core/data/game_data.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/data/stored_tool_config.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"

namespace core {
namespace {

constexpr std::string_view kStarsKey = "starNum";
constexpr std::string_view kLevelKey = "lvId";
constexpr std::string_view kLaunchedKey = "FirstJoinGame";
constexpr double kSecondsToFirstGift = 120;

struct Progress {
    int lvId = 0;
    int starNum = 0;
    double GiftShowTime = 0;
    double GiftEndTime = 0;
};

}  // namespace

void GameData::Describe(Schema<GameData>& schema) {
    schema.Optional("onLevelRead", &GameData::onLevelRead);
}

int GameData::lvId() {
    return Global<Progress>().lvId;
}

void GameData::NextLv() {
    // Wraps round: after level 13 comes 14 % 14 = 0.
    Global<Progress>().lvId = (lvId() + 1) % kLevelCount;
    Global<Preferences>().SetInt(kLevelKey, lvId());
}

int GameData::starNum() {
    return Global<Progress>().starNum;
}

bool GameData::SetStarNum(int num) {
    // The sum is taken in 64 bits so that it can't overflow. With 5 stars, -7 gives -2 and is
    // refused, while a total above the `int` range is capped.
    const std::int64_t total = std::int64_t{starNum()} + num;
    if (total < 0) return false;
    Global<Progress>().starNum = static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
    Global<Preferences>().SetInt(kStarsKey, starNum());
    return true;
}

double& GameData::GiftShowTime() {
    return Global<Progress>().GiftShowTime;
}

double& GameData::GiftEndTime() {
    return Global<Progress>().GiftEndTime;
}

void GameData::OnFirstFrame() {
    toolConfig() = LoadToolConfig(Global<Assets>());

    Preferences& preferences = Global<Preferences>();
    const int level = preferences.GetInt(kLevelKey);
    // A stored level out of range, such as 14, becomes 0, and so does a negative star count.
    Global<Progress>() = {.lvId = level >= 0 && level < kLevelCount ? level : 0,
                          .starNum = std::max(0, preferences.GetInt(kStarsKey)),
                          .GiftShowTime = Global<Calendar>().now() + kSecondsToFirstGift};
    onLevelRead(lvId());

    if (preferences.GetInt(kLaunchedKey) == 0) {
        // On the first launch the locked lists are built from the catalogue; later launches keep
        // the ones that the pack holds.
        toolConfig().LoadLockedLists();
        preferences.SetInt(kLaunchedKey, 1);
    }
    World::Current().KeepAcrossScenes(GetNode());
}

}  // namespace core
