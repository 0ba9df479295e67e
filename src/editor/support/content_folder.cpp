/*
 * Lists the source folder once, on construction, and answers questions about names from that
 * sorted list. Only reading a file goes back to the disk, so files added later are not listed.
 * Origins are built from the relative name alone.
 */
#include "editor/support/content_folder.h"

#include <algorithm>

#include "editor/support/problems.h"
#include "engine/base/files.h"

namespace editor {

namespace fs = std::filesystem;

ContentFolder::ContentFolder(const fs::path& root) : root_(fs::absolute(root)) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root_)) {
        if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
        files_.push_back(entry.path().lexically_relative(root_));
    }
    // Directories are listed in no particular order. Sorting makes the order of `Files`
    // repeatable, and the binary search in `Has` depends on it.
    std::ranges::sort(files_);
}

std::vector<std::string> ContentFolder::Files(std::string_view prefix, std::string_view suffix) const {
    std::vector<std::string> matches;
    for (const std::string& file : files_) {
        if (file.starts_with(prefix) && file.ends_with(suffix)) matches.push_back(file);
    }
    return matches;
}

bool ContentFolder::Has(const std::string& file) const {
    return std::ranges::binary_search(files_, file);
}

std::string ContentFolder::Read(const std::string& file) const {
    auto bytes = engine::ReadFile(PathOf(file));
    // `Fail` always throws, so `bytes` holds a value below.
    if (!bytes) Fail(OriginOf(file), "the file can't be read");
    return std::move(*bytes);
}

engine::Origin ContentFolder::OriginOf(const std::string& file) const {
    return {std::make_shared<const std::string>("content/" + file), 1};
}

// Only the last ending goes: `tools/wipe.old.yaml` gives `tools/wipe.old`.
std::string WithoutEnding(const std::string& file) {
    return fs::path(file).replace_extension();
}

std::string StemOf(const std::string& file) {
    return fs::path(file).stem();
}

}  // namespace editor
