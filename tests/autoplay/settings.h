#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/base/math.h"

namespace autoplay {

enum class Style { careful, slow, clumsy };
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
    /// Where frames are saved. With none, nothing is drawn.
    std::filesystem::path shots;
};

}  // namespace autoplay
