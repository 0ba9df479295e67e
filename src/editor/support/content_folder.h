#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/value.h"

namespace editor {

/// The sources of a bake. Files are named by their path from the top of the folder.
class ContentFolder {
public:
    explicit ContentFolder(const std::filesystem::path& root);

    /// The files whose paths start and end like that, sorted. Hidden files, such as editors leave, don't count.
    std::vector<std::string> Files(std::string_view prefix, std::string_view suffix = {}) const;
    bool Has(const std::string& file) const;
    std::string Read(const std::string& file) const;

    std::filesystem::path PathOf(const std::string& file) const { return root_ / file; }
    /// The file's first line, named the same way wherever the folder stands.
    engine::Origin OriginOf(const std::string& file) const;

private:
    std::filesystem::path root_;
    std::vector<std::string> files_;
};

/// `tools/wipe` for `tools/wipe.yaml`.
std::string WithoutEnding(const std::string& file);

/// `wipe` for `tools/wipe.yaml`.
std::string StemOf(const std::string& file);

}  // namespace editor
