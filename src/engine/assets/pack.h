#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What an entry holds. Each kind has its own names. `Scene`, `Template`, `Data` and `Sprite` are encoded `Value`s.
enum class AssetKind : std::uint8_t { Scene, Template, Data, Text, Sprite, Picture, Sound, Font };

using PackKey = std::pair<AssetKind, std::string>;
using PackEntries = std::map<PackKey, std::string>;

/// The baked content: named blobs in one checksummed file. Reading is safe from several threads.
class Pack {
public:
    /// The bytes of a pack file with these entries.
    static std::string Encode(const PackEntries& entries);
    /// Checks every entry. Throws a `PackError` when the file is missing, damaged or from another version.
    static std::shared_ptr<Pack> Open(const std::filesystem::path& file);
    /// A pack that lives in memory, for checking content before it is written.
    static std::shared_ptr<Pack> FromEntries(PackEntries entries);

    Pack(const Pack&) = delete;
    Pack& operator=(const Pack&) = delete;
    ~Pack();

    bool Has(AssetKind kind, std::string_view name) const;
    /// Throws a `ContentError` when there is no such entry.
    std::string Read(AssetKind kind, std::string_view name) const;
    /// The `size` bytes of an entry from `offset` on, or fewer at its end. For a reader that needs only part of a large
    /// entry at a time.
    std::string ReadPart(AssetKind kind, std::string_view name, std::uint64_t offset, std::size_t size) const;
    /// Throws a `ContentError` when there is no such entry.
    std::uint64_t SizeOf(AssetKind kind, std::string_view name) const;
    std::vector<std::string> Names(AssetKind kind) const;

private:
    struct Entry {
        std::uint64_t offset = 0;  // Only in a pack that has a file.
        std::uint64_t size = 0;
        std::string bytes;  // Only in a pack that has no file.
    };

    Pack() = default;
    const Entry& Find(AssetKind kind, std::string_view name) const;
    void ReadIndex(std::uint64_t fileSize);
    std::string ReadRange(std::uint64_t offset, std::uint64_t size) const;

    int descriptor_ = -1;
    std::map<PackKey, Entry> entries_;
};

}  // namespace engine
