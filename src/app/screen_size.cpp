/*
 * Reads width, cross and height from a stream and rejects sides outside 16 to 8192.
 */
#include "app/screen_size.h"

#include <sstream>

namespace app {

std::optional<engine::Int2> ParseScreenSize(const std::string& text) {
    constexpr int kSmallest = 16;
    constexpr int kLargest = 8192;
    engine::Int2 size{};
    char cross = 0;
    std::istringstream in(text);
    // The eof test refuses trailing text, as in "540x960px".
    if (!(in >> size.x >> cross >> size.y) || cross != 'x' || !in.eof()) return std::nullopt;
    if (std::min(size.x, size.y) < kSmallest || std::max(size.x, size.y) > kLargest) return std::nullopt;
    return size;
}

}  // namespace app
