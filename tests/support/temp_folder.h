/*
 * Gives a test a folder of its own under the system's temporary directory for as long as the
 * object lives.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace support {

/// An empty folder that is removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp writes the real name over the six X's in this string.
        std::string pattern = std::filesystem::temp_directory_path() / "lumora-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("can't make a temporary folder");
        path_ = pattern;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // A destructor must not throw, so a failed removal is passed over.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace support
