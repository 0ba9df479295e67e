#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/math.h"

namespace app {

/// What the command line asks for. What is empty is left to the system or the game.
struct Options {
    /// Throws `std::invalid_argument`, with one line for the user, when the arguments make no sense.
    static Options Parse(int argc, const char* const* argv);

    /// The answer to `--help` or `--version`, to be printed instead of playing.
    std::string answer;
    std::filesystem::path dataFolder;
    std::optional<engine::Int2> size;
    bool fullscreen = false;
    std::string language;
    std::string scene;
    bool debugKeys = false;
    bool verbose = false;
};

}  // namespace app
