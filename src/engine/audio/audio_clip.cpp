/*
 * Works out how long an encoded sound lasts from its headers, without decoding it. The constructor
 * hands the bytes to `LengthOf`, which picks the WAV or Ogg routine by the first four bytes. A
 * routine that finds no length returns nothing, which becomes a `ContentError`, so no clip exists
 * without a length.
 */
#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/base/errors.h"

namespace engine {
namespace {

constexpr auto kNowhere = std::string_view::npos;

/// The little-endian 32-bit number at `offset`; 0 past the end.
std::uint32_t NumberAt(std::string_view bytes, std::size_t offset) {
    if (offset + 4 > bytes.size()) return 0;
    std::uint32_t number = 0;
    // Goes from the highest byte down: the bytes 0x10, 0x27, 0, 0 give 0x2710, which is 10000.
    for (std::size_t i = 4; i-- > 0;) {
        number = number << 8 | static_cast<unsigned char>(bytes[offset + i]);
    }
    return number;
}

std::optional<float> Seconds(std::uint32_t amount, std::uint32_t perSecond) {
    // Also the case of a WAV whose data comes before any format chunk, as its rate is still 0.
    if (perSecond == 0) return std::nullopt;
    return static_cast<float>(static_cast<double>(amount) / perSecond);
}

std::optional<float> WavLength(std::string_view file) {
    constexpr std::size_t kFirstChunk = 12;
    constexpr std::size_t kChunkHeader = 8;
    constexpr std::size_t kByteRateInFormat = 8;
    std::uint32_t bytesPerSecond = 0;
    for (std::size_t chunk = kFirstChunk; chunk + kChunkHeader <= file.size();) {
        const std::string_view tag = file.substr(chunk, 4);
        const std::uint32_t size = NumberAt(file, chunk + 4);
        const std::size_t body = chunk + kChunkHeader;
        // A chunk that claims more than the file holds means the file is cut short, so no length
        // is given.
        if (size > file.size() - body) break;
        if (tag == "fmt ") bytesPerSecond = NumberAt(file, body + kByteRateInFormat);
        // For example, 176400 bytes at 88200 a second last 2 seconds.
        if (tag == "data") return Seconds(size, bytesPerSecond);
        // Chunks are padded to an even size: one of 5 bytes takes up 6.
        chunk = body + size + size % 2;
    }
    return std::nullopt;
}

/// The last page says how many samples the stream holds.
std::optional<float> OggLength(std::string_view file) {
    constexpr std::size_t kRateInHeader = 12;
    constexpr std::size_t kSampleCountInPage = 6;
    // The sixth byte holds the page's flags: 4 marks the end of the stream, and 5 adds that a
    // packet continues from the page before. The length is spelt out because the text contains a
    // zero byte.
    constexpr std::string_view kLastPage("OggS\0\4", 6);
    constexpr std::string_view kLastPageContinued("OggS\0\5", 6);
    const std::size_t header = file.find("\1vorbis");
    std::size_t page = file.rfind(kLastPage);
    if (page == kNowhere) page = file.rfind(kLastPageContinued);
    if (header == kNowhere || page == kNowhere) return std::nullopt;
    return Seconds(NumberAt(file, page + kSampleCountInPage), NumberAt(file, header + kRateInHeader));
}

float LengthOf(const std::string& name, std::string_view file) {
    std::optional<float> length;
    if (file.starts_with("RIFF")) length = WavLength(file);
    if (file.starts_with("OggS")) length = OggLength(file);
    if (!length) throw ContentError("the sound '" + name + "' is not a whole WAV or Ogg file");
    return *length;
}

}  // namespace

// `length_` is computed from the other two members, so it must stay declared after them.
AudioClip::AudioClip(std::string name, std::string file)
    : name_(std::move(name)), file_(std::move(file)), length_(LengthOf(name_, file_)) {}

std::shared_ptr<AudioClip> AudioClip::Load(Assets& assets, const std::string& name) {
    return std::make_shared<AudioClip>(name, std::string(assets.GetPack()->Read(AssetKind::Sound, name)));
}

}  // namespace engine
