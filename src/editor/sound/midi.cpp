/*
 * Works out how long a MIDI file plays. MidiSeconds reads the header, then has ReadTrack skip
 * through each track for its last tick and its tempo changes, which all tracks put into one map.
 * The end is rounded, and the time is summed over the stretches between tempos. Each Reader
 * consumes its bytes as it goes, so the order of the reads matters.
 */
#include "editor/sound/midi.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <stdexcept>

namespace editor {
namespace {

constexpr uint32_t kMetaEvent = 0xff;
constexpr uint32_t kSystemExclusive = 0xf0;
constexpr uint32_t kProgramChange = 0xc0;
constexpr uint32_t kChannelPressure = 0xd0;
constexpr uint32_t kKindBits = 0xf0;
constexpr uint32_t kHighBit = 0x80;
constexpr uint32_t kSetTempo = 0x51;
constexpr uint32_t kDefaultTempo = 500'000;

/// Microseconds per quarter note, by the tick from which they hold.
using Tempos = std::map<double, uint32_t>;

/// Takes the format's big-endian numbers off the front of some bytes.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    bool Done() const { return bytes_.empty(); }

    // The part taken is a Reader with its own end, so reading an event can't run past its track.
    Reader Take(size_t count) {
        if (count > bytes_.size()) throw std::runtime_error("the MIDI file is cut short");
        const Reader taken(bytes_.substr(0, count));
        bytes_.remove_prefix(count);
        return taken;
    }

    uint32_t Number(size_t size) {
        uint32_t number = 0;
        // The bytes 07 A1 20 give 500,000. More than 4 bytes wouldn't fit the result.
        for (const char byte : Take(size).bytes_) number = number << 8 | static_cast<uint8_t>(byte);
        return number;
    }

    // Each byte gives 7 bits, and its high bit says that another follows: 81 48 is 1 * 128 + 72 =
    // 200.
    uint32_t VariableNumber() {
        for (uint32_t number = 0;;) {
            const uint32_t byte = Number(1);
            number = number << 7 | (byte & ~kHighBit);
            if (!(byte & kHighBit)) return number;
        }
    }

    Reader Chunk() {
        // The chunk's four-letter name is skipped unchecked; the next four bytes are its length.
        Take(4);
        return Take(Number(4));
    }

private:
    std::string_view bytes_;
};

/// Notes the track's changes of tempo and returns the tick at which it ends.
double ReadTrack(Reader track, Tempos& tempos) {
    double tick = 0;
    // Kept from one event to the next, because an event may leave out its status byte and use the
    // previous one.
    size_t dataSize = 2;
    while (!track.Done()) {
        tick += track.VariableNumber();
        const uint32_t status = track.Number(1);
        if (status == kMetaEvent) {
            const uint32_t type = track.Number(1);
            Reader data = track.Take(track.VariableNumber());
            // A later change at the same tick replaces the earlier one, even from another track.
            if (type == kSetTempo) tempos[tick] = data.Number(3);
        } else if (status >= kSystemExclusive) {
            track.Take(track.VariableNumber());
        } else if (status & kHighBit) {
            dataSize = (status & kKindBits) == kProgramChange || (status & kKindBits) == kChannelPressure ? 1 : 2;
            track.Take(dataSize);
        } else {
            track.Take(dataSize - 1);  // The last status runs on, so that was already data.
        }
    }
    return tick;
}

}  // namespace

double MidiSeconds(std::string_view file) {
    Reader reader(file);
    Reader header = reader.Chunk();
    header.Take(4);  // The format and the number of tracks.
    const double ticksPerQuarter = header.Number(2);

    // The format's default of 120 quarter notes per minute holds until a track sets a tempo; one
    // set at tick 0 replaces it.
    Tempos tempos = {{0, kDefaultTempo}};
    double end = 0;
    while (!reader.Done()) end = std::max(end, ReadTrack(reader.Chunk(), tempos));
    const double eighth = ticksPerQuarter / 2;
    // With 480 ticks per quarter an eighth is 240, so an end at 1925 becomes 1920.
    end = std::round(end / eighth) * eighth;

    double microseconds = 0;
    // Goes from the last tempo to the first, moving the end back each time. With 480 ticks per
    // quarter, 500,000 from tick 0, 250,000 from tick 960 and an end at 1920, it adds 500,000 and
    // then 1,000,000, which makes 1.5 seconds.
    for (auto tempo = tempos.rbegin(); tempo != tempos.rend(); ++tempo) {
        // Rounding down can leave a change of tempo at or past the end, where it has no effect.
        if (tempo->first >= end) continue;
        microseconds += (end - tempo->first) / ticksPerQuarter * tempo->second;
        end = tempo->first;
    }
    return microseconds / 1e6;
}

}  // namespace editor
