#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace editor {

/// A fresh folder for passing files to and from another program. It is removed along with this object.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string PathOf(std::string_view name) const { return path_ / name; }
    /// Throws `std::runtime_error` if the file isn't there.
    std::string Read(std::string_view name) const;
    /// Returns the file's path.
    std::string Write(std::string_view name, std::string_view bytes) const;

private:
    std::filesystem::path path_;
};

}  // namespace editor
