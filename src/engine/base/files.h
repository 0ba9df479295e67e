#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The file's bytes, or nothing when it can't be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Writes a temporary file, syncs it and renames it, so `file` is always either the old or the new whole.
/// Makes the folder if needed. Throws `std::system_error`.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace engine
