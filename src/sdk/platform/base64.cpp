/*
 * Encodes each three bytes as four characters of six bits, highest bits first; empty input gives
 * empty text.
 */
#include "sdk/platform/base64.h"

#include <cstdint>

namespace sdk {

std::string Base64(std::string_view bytes) {
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t start = 0; start < bytes.size(); start += 3) {
        const std::string_view group = bytes.substr(start, 3);
        std::uint32_t bits = 0;
        for (std::size_t i = 0; i < group.size(); ++i) {
            // The cast keeps bytes above 127 from spreading their sign into the other bits.
            bits |= std::uint32_t{static_cast<std::uint8_t>(group[i])} << (16 - 8 * i);
        }
        // A group of n bytes gives n + 1 digits, then padding: "M" becomes "TQ==".
        for (std::size_t i = 0; i < 4; ++i) text += i <= group.size() ? kDigits[(bits >> (18 - 6 * i)) & 63U] : '=';
    }
    return text;
}

}  // namespace sdk
