#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace editor {

/// Where a bake finds its sources and leaves its results.
struct BakeOptions {
    /// With the fonts and the sound bank that were found when the build was configured.
    static BakeOptions ForThisSystem();

    std::filesystem::path content;
    std::filesystem::path pack;
    std::filesystem::path cache;
    std::filesystem::path exportFolder;  ///< Unless empty, also gets each picture and sound as a file.
    std::filesystem::path mainFont;
    std::filesystem::path fallbackFont;
    std::filesystem::path soundBank;
};

/// How a bake went.
struct BakeReport {
    std::vector<std::string>
        problems;  ///< Each with its file, line and reason. The pack is untouched if there are any.
    std::size_t entries = 0;
    int rendered = 0;  ///< Pictures and sounds that weren't in the cache.
};

/// Turns the content into the pack. Throws only when a folder can't be read or the pack can't be written.
BakeReport Bake(const BakeOptions& options);

}  // namespace editor
