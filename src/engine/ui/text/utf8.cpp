/*
 * Decodes UTF-8 by counting the leading one bits of a character's first byte, which give the
 * length of its sequence.
 */
#include "engine/ui/text/utf8.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::size_t kLongestSequence = 4;

std::size_t LeadingOnes(char byte) {
    return static_cast<std::size_t>(std::countl_one(static_cast<unsigned char>(byte)));
}

bool Continues(char byte) {
    return LeadingOnes(byte) == 1;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const std::size_t ones = LeadingOnes(text.front());
        const std::size_t length = std::max<std::size_t>(ones, 1);
        const std::string_view tail = text.substr(1, length - 1);
        // A stray continuation byte has one leading one. A bad sequence costs just its first byte,
        // so E4 41 gives U+FFFD and then "A".
        if (ones == 1 || length > std::min(kLongestSequence, text.size()) || !std::ranges::all_of(tail, Continues)) {
            characters += kReplacement;
            text.remove_prefix(1);
            continue;
        }
        // For E4 BD A0 the parts 4, 3D and 20 join to U+4F60.
        char32_t character = static_cast<unsigned char>(text.front()) & (0x7FU >> ones);
        for (const char byte : tail) character = character << 6U | (static_cast<unsigned char>(byte) & 0x3FU);
        characters += character;
        text.remove_prefix(length);
    }
    return characters;
}

}  // namespace engine
