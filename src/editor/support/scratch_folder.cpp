/*
 * Creates a uniquely named temporary folder, moves whole files in and out of it by name, and
 * deletes it with everything inside on destruction.
 */
#include "editor/support/scratch_folder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "engine/base/files.h"

namespace editor {

ScratchFolder::ScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "lumora-bake-XXXXXX";
    // Replaces the six X's inside `pattern` itself, which is the folder's path from then on.
    if (mkdtemp(pattern.data()) == nullptr) throw std::system_error(errno, std::generic_category(), pattern);
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    // Taking an error code keeps `remove_all` from throwing out of the destructor over a file it
    // can't delete.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string ScratchFolder::Read(std::string_view name) const {
    auto bytes = engine::ReadFile(PathOf(name));
    if (!bytes) throw std::runtime_error(PathOf(name) + " was not written");
    return std::move(*bytes);
}

std::string ScratchFolder::Write(std::string_view name, std::string_view bytes) const {
    engine::ReplaceFile(PathOf(name), bytes);
    return PathOf(name);
}

}  // namespace editor
