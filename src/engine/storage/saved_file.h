#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// A small file that survives a crash or a power cut at any moment. The previous version is kept as
/// `<name>.bak`; a damaged version is moved to `<name>.damaged-<n>` and never overwritten.
class SavedFile {
public:
    /// Takes a version's text and says whether it was sound.
    using Reader = std::function<bool(const std::string& text)>;

    explicit SavedFile(std::filesystem::path path) : path_(std::move(path)) {}

    /// Offers `read` the file and then, failing that, the backup.
    void Load(const Reader& read);
    /// Throws `std::system_error`.
    void Save(std::string_view text);

private:
    bool LoadVersion(const std::filesystem::path& version, const Reader& read);
    std::filesystem::path Beside(const std::string& ending) const;

    std::filesystem::path path_;
    /// Why a damaged version is still in the way, if one is.
    std::error_code blocked_;
};

}  // namespace engine
