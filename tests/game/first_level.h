#pragma once

#include <gmock/gmock.h>

#include "autoplay/player.h"
#include "core/flow/level_manager.h"
#include "core/story/plot_script.h"

namespace autoplay {

/// The first level as its first line waits for a tap, with consent given and the adverts loaded.
struct FirstLevel : testing::Test {
    explicit FirstLevel(const Settings& settings = {}) : game(settings) {
        player.PlayUntil([this] { return player.PromptName() == "story"; });
    }

    static core::LevelManager& Level() { return *core::LevelManager::instance; }
    static core::PlotScript& Story() { return *Level().plotScript.at(0); }

    Launched game;
    Player player{game};
};

}  // namespace autoplay
