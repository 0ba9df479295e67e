#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/base/math.h"

namespace autoplay {

enum class Style { careful, slow, clumsy, newcomer };
enum class Ads { watch, skip, offline };

/// One run of the autoplayer.
struct Settings {
    /// From 1.
    int firstLevel = 1;
    int levelCount = 1;
    /// Played in place of the level scene.
    std::string scene;
    Style style = Style::careful;
    std::uint64_t seed = 1;
    int fps = 60;
    engine::Int2 size{1080, 1920};
    std::string language = "en";
    Ads ads = Ads::watch;
    /// How often the level starts over, or the whole game, at moments that the seed picks.
    int restarts = 0;
    /// Above 0, a frame is drawn every so many seconds.
    float drawEvery = 0;
    /// Where frames are saved, if anywhere.
    std::filesystem::path shots;
    /// The newcomer prints every decision and what it saw then.
    bool trace = false;
};

}  // namespace autoplay
