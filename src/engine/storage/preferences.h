#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// What the game remembers between launches: `preferences.json` in the data folder, one flat object.
/// Nothing here throws. A value of another type than the one asked for reads as absent, a damaged
/// file is set aside in favour of the backup, and a disk that cannot be written is logged once.
class Preferences {
public:
    /// A store that lives in memory only.
    Preferences();
    explicit Preferences(const std::filesystem::path& dataFolder);
    /// Flushes.
    ~Preferences();

    bool Has(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void Remove(std::string_view key);
    void Clear();

    /// Writes the file if anything changed since the last call. The runtime calls it once a frame.
    void Flush();

private:
    struct Store;
    std::unique_ptr<Store> store_;
};

}  // namespace engine
