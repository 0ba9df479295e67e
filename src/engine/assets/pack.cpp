/*
 * Builds pack files and serves their entries, either from an open descriptor or from memory.
 * `Encode` lays out the index and the blobs, and `ReadIndex` walks them in the same order. `Open`
 * finishes that walk before it hands out the pack, so a bad checksum shows at opening and not at a
 * later read. A negative `descriptor_` marks a pack in memory, and the reading methods branch on
 * it.
 */
#include "engine/assets/pack.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <array>

#include "engine/assets/bytes.h"

namespace engine {
namespace {

// The file is the signature, the index's size and checksum, the index, then the entries in the index's order.
constexpr std::string_view kSignature = "LUMORA pack 1\n";
// Enough for the 14 bytes of the signature and two numbers of at most ten bytes each, 34 in all.
// Whatever follows them in the header is read again as part of the index.
constexpr std::uint64_t kLongestHeader = 64;
// Indexed by the number of an `AssetKind`, so the order must match the enum.
constexpr std::array kKindNames{"scene", "template", "data", "text", "sprite", "picture", "sound", "font"};

std::uint64_t Checksum(std::string_view bytes) {
    return crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

}  // namespace

std::string Pack::Encode(const PackEntries& entries) {
    ByteWriter index;
    for (const auto& [key, bytes] : entries) {
        index.Number(static_cast<std::uint64_t>(key.first));
        index.Text(key.second);
        index.Number(bytes.size());
        index.Number(Checksum(bytes));
    }
    ByteWriter file{std::string(kSignature)};
    file.Number(Checksum(index.bytes));
    // `Text` puts the index's size before it, which is the second number that `ReadIndex` takes
    // from the header.
    file.Text(index.bytes);
    // No offsets are stored: the reader adds up the sizes, so the blobs must follow in the order
    // of the index loop above.
    for (const auto& entry : entries) file.bytes.append(entry.second);
    return std::move(file.bytes);
}

std::shared_ptr<Pack> Pack::Open(const std::filesystem::path& file) {
    std::shared_ptr<Pack> pack(new Pack);
    pack->descriptor_ = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (pack->descriptor_ < 0) throw PackError(fmt::format("{}: the pack is missing or can't be read", file.string()));
    try {
        // A failed seek counts as size 0 and ends in a `PackError`; cast directly, -1 would become
        // a huge size.
        pack->ReadIndex(static_cast<std::uint64_t>(std::max<off_t>(0, lseek(pack->descriptor_, 0, SEEK_END))));
    } catch (const PackError& problem) {
        throw PackError(fmt::format("{}: {}", file.string(), problem.what()));
    }
    return pack;
}

std::shared_ptr<Pack> Pack::FromEntries(
    PackEntries entries) {  // NOLINT(performance-unnecessary-value-param): its texts move
    std::shared_ptr<Pack> pack(new Pack);
    for (auto& [key, bytes] : entries) {
        Entry& entry = pack->entries_[key];
        // The size must be taken before the next line moves the bytes away.
        entry.size = bytes.size();
        entry.bytes = std::move(bytes);
    }
    return pack;
}

Pack::~Pack() {
    if (descriptor_ >= 0) close(descriptor_);
}

void Pack::ReadIndex(std::uint64_t fileSize) {
    const std::string header = ReadRange(0, std::min(fileSize, kLongestHeader));
    if (!header.starts_with(kSignature)) throw PackError("the pack is damaged or from another version");
    ByteReader in{std::string_view(header).substr(kSignature.size())};
    const std::uint64_t indexChecksum = in.Number();
    const std::uint64_t indexSize = in.Number();

    // What has been consumed so far is where the index starts. With a 64-byte header, 14 bytes of
    // signature, 5 of checksum and 1 of size leave 44, so the offset is 20.
    std::uint64_t offset = header.size() - in.rest.size();
    const auto takeChecked = [&](std::uint64_t size, std::uint64_t checksum) {
        // `offset` never passes `fileSize`, so the subtraction can't wrap, while `offset + size`
        // could with a damaged size. The test also comes before `ReadRange` allocates that many
        // bytes.
        if (size > fileSize - offset) throw PackError("the pack is damaged: it ends too early");
        std::string bytes = ReadRange(offset, size);
        if (Checksum(bytes) != checksum) throw PackError("the pack is damaged: a checksum does not match");
        offset += size;
        return bytes;
    };

    const std::string index = takeChecked(indexSize, indexChecksum);
    // `in` now views `index`, which must therefore outlive the loop.
    for (in.rest = index; !in.rest.empty();) {
        const auto kind = static_cast<AssetKind>(in.Number());
        Entry& entry = entries_[{kind, std::string(in.Text())}];
        entry.offset = offset;
        entry.size = in.Number();
        // The bytes are dropped: the call is made for the checksum test and to move `offset` on to
        // the next entry.
        takeChecked(entry.size, in.Number());
    }
}

std::string Pack::ReadRange(std::uint64_t offset, std::uint64_t size) const {
    std::string bytes(size, '\0');
    // `pread` leaves the descriptor's position alone, so threads can share it. A short read counts
    // as a failure too.
    if (pread(descriptor_, bytes.data(), size, static_cast<off_t>(offset)) != static_cast<ssize_t>(size)) {
        throw PackError("the pack can't be read");
    }
    return bytes;
}

bool Pack::Has(AssetKind kind, std::string_view name) const {
    return entries_.contains({kind, std::string(name)});
}

std::string Pack::Read(AssetKind kind, std::string_view name) const {
    const Entry& entry = Find(kind, name);
    return descriptor_ < 0 ? entry.bytes : ReadRange(entry.offset, entry.size);
}

std::string Pack::ReadPart(AssetKind kind, std::string_view name, std::uint64_t offset, std::size_t size) const {
    const Entry& entry = Find(kind, name);
    // Clamped first so that the subtraction below can't wrap. In an entry of 10 bytes, offset 8
    // and size 5 give 2 bytes, and offset 12 gives none.
    offset = std::min(offset, entry.size);
    const std::uint64_t length = std::min<std::uint64_t>(size, entry.size - offset);
    if (descriptor_ < 0) return entry.bytes.substr(offset, length);
    return ReadRange(entry.offset + offset, length);
}

std::uint64_t Pack::SizeOf(AssetKind kind, std::string_view name) const {
    return Find(kind, name).size;
}

const Pack::Entry& Pack::Find(AssetKind kind, std::string_view name) const {
    const auto found = entries_.find({kind, std::string(name)});
    if (found == entries_.end()) {
        throw ContentError(fmt::format("there is no {} '{}'", kKindNames.at(static_cast<std::size_t>(kind)), name));
    }
    return found->second;
}

// The names come out sorted, since the map orders its keys by kind and then by name.
std::vector<std::string> Pack::Names(AssetKind kind) const {
    std::vector<std::string> names;
    for (const auto& entry : entries_) {
        if (entry.first.first == kind) names.push_back(entry.first.second);
    }
    return names;
}

}  // namespace engine
