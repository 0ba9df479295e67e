/*
 * Reads whole files, and replaces them by way of a temporary file in the same folder. In
 * `ReplaceFile` each step runs only if the one before it succeeded, and the target changes only at
 * the final rename.
 */
#include "engine/base/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <system_error>

namespace engine {
namespace {

constexpr mode_t kFileMode = 0644;

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        // An interrupted write is tried again, and a partial one goes on from where it stopped.
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) return {};
    return bytes;
}

void ReplaceFile(const std::filesystem::path& file, std::string_view bytes) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    // Named after the thread, so that writers of the same file never share a temporary one.
    const std::string temporary = fmt::format("{}.{}.tmp", file.string(), gettid());
    const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode);
    // The sync must come before the rename, or a crash could leave the new name on unfinished
    // data.
    const bool replaced = descriptor >= 0 && WriteAll(descriptor, bytes) && fsync(descriptor) == 0 &&
                          rename(temporary.c_str(), file.c_str()) == 0;
    // Saved at once, since `close` and `unlink` may change `errno`.
    const int reason = errno;
    if (descriptor >= 0) close(descriptor);
    if (replaced) return;
    unlink(temporary.c_str());
    throw std::system_error(reason, std::generic_category(), file.string());
}

}  // namespace engine
