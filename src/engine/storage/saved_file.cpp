/*
 * Keeps a file and its backup so that one of them can be read after an interrupted save. `Save`
 * writes the new text beside them and then shifts names; `Load` tries the file first and the
 * backup second.
 */
#include "engine/storage/saved_file.h"

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr char kBackup[] = ".bak";

}  // namespace

void SavedFile::Load(const Reader& read) {
    if (!LoadVersion(path_, read)) LoadVersion(Beside(kBackup), read);
}

void SavedFile::Save(std::string_view text) {
    if (blocked_) throw std::system_error(blocked_, "a damaged file is in the way");
    const fs::path fresh = Beside(".new");
    ReplaceFile(fresh, text);
    // Between the two renames there is only the backup, which `Load` falls back on.
    if (fs::exists(path_)) fs::rename(path_, Beside(kBackup));
    fs::rename(fresh, path_);
}

bool SavedFile::LoadVersion(const fs::path& version, const Reader& read) {
    std::error_code error;
    if (!fs::exists(version, error)) return false;
    if (read(ReadFile(version).value_or(""))) return true;

    fs::path aside;
    int number = 0;
    // Counts up to the first free number, so earlier damaged versions are kept.
    do {
        aside = Beside(".damaged-" + std::to_string(++number));
    } while (fs::exists(aside, error));
    fs::rename(version, aside, error);
    // A damaged file left in place would be renamed over the good backup by the next `Save`, which
    // therefore refuses.
    if (error) blocked_ = error;
    LogWarning(version.string() + " is damaged and is not used");
    return false;
}

fs::path SavedFile::Beside(const std::string& ending) const {
    return path_.string() + ending;
}

}  // namespace engine
