#pragma once

#include <filesystem>

namespace engine {

/// Where the game keeps its files. Empty when it keeps none, as in most tests.
struct DataFolder {
    std::filesystem::path path;
};

}  // namespace engine
