/*
 * Steps the game from level to level and compares each load with the time needed just to decode
 * that level's pictures. One round through the levels finds the pictures that stay loaded
 * throughout; kLaps further rounds keep the least loading and decoding time for each level. The
 * level with the highest ratio goes into the table.
 */
#include <fmt/core.h>

#include <array>
#include <set>

#include "autoplay/player.h"
#include "bench/groups.h"
#include "bench/timing.h"
#include "core/data/game_data.h"
#include "core/flow/level_manager.h"
#include "core/flow/scenes_manager.h"
#include "engine/assets/assets.h"
#include "engine/graphics/png.h"
#include "engine/graphics/texture.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kLaps = 5;

/// The pictures that the game holds now.
std::set<std::string> LoadedPictures() {
    auto& assets = Global<Assets>();
    std::set<std::string> loaded;
    for (const std::string& name : assets.GetPack()->Names(AssetKind::Picture)) {
        // The handle returned by Load counts as one owner, so only a count above one shows that
        // something else holds the picture.
        if (assets.Load<Texture>(name).use_count() > 1) loaded.insert(name);
    }
    return loaded;
}

/// From the request to the first picture of the new customer. Wall time, since loading may use every core.
double TimeNextLevel(autoplay::Launched& game) {
    return Time(kWallTime, [&game] {
        // The old holder is kept so that the loop can wait until it is gone and another has come;
        // finding a holder alone could still mean the old one.
        const Ref<core::RoleItem> leaving = autoplay::TrayHolder();
        core::GameData::NextLv();
        core::ScenesManager::LoadSceneAsync();
        while (leaving || !autoplay::TrayHolder()) game.Step(1.0F / 60);
        game.Screenshot();
    });
}

/// Decodes the pictures that the game holds, but for those that never leave memory.
double TimeDecoding(const std::set<std::string>& lasting) {
    double seconds = 0;
    for (const std::string& name : LoadedPictures()) {
        if (lasting.contains(name)) continue;
        // Reading stays outside the timing, so only decoding is counted.
        const std::string bytes = Global<Assets>().GetPack()->Read(AssetKind::Picture, name);
        seconds += Time(kProcessorTime, [&bytes] { DecodePng(bytes); });
    }
    return seconds;
}

struct LevelCost {
    double loading = kNever;
    double decoding = kNever;

    double Ratio() const { return loading / decoding; }
};

}  // namespace

void MeasureLoading(Table& table) {
    autoplay::Launched game({.size = kScreen});
    autoplay::Player(game).PlayUntil([] { return static_cast<bool>(autoplay::TrayHolder()); });
    std::array<LevelCost, core::GameData::kLevelCount> levels;

    std::set<std::string> lasting = LoadedPictures();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        TimeNextLevel(game);
        // Whatever is absent in even one level drops out, which leaves the pictures common to all.
        std::erase_if(lasting, [now = LoadedPictures()](const std::string& name) { return !now.contains(name); });
    }
    for (std::size_t i = 0; i < kLaps * levels.size(); ++i) {
        const double loading = TimeNextLevel(game);
        LevelCost& level = levels.at(static_cast<std::size_t>(core::GameData::lvId()));
        // The two minima are independent and may come from different laps.
        level = {std::min(level.loading, loading), std::min(level.decoding, TimeDecoding(lasting))};
    }

    const auto* worst = std::ranges::max_element(levels, {}, &LevelCost::Ratio);
    table.AtMost("loading a level", worst->Ratio(), 1.5, "decodings",
                 fmt::format("level {}: {:.0f} ms; decoding {:.0f} ms", worst - levels.begin() + 1,
                             worst->loading * 1e3, worst->decoding * 1e3));
}

}  // namespace bench
