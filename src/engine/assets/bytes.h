#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/errors.h"

namespace engine {

/// Appends numbers (seven bits a byte) and counted texts to a buffer.
struct ByteWriter {
    std::string bytes;

    void Number(std::uint64_t number) {
        for (; number >= 0x80; number >>= 7U) bytes.push_back(static_cast<char>(number | 0x80U));
        bytes.push_back(static_cast<char>(number));
    }

    void Text(std::string_view text) {
        Number(text.size());
        bytes.append(text);
    }
};

/// Reads what a `ByteWriter` wrote, and throws a `PackError` rather than read past the end.
struct ByteReader {
    std::string_view rest;

    std::string_view Take(std::uint64_t size) {
        if (size > rest.size()) throw PackError("the pack is damaged: it ends too early");
        const std::string_view taken = rest.substr(0, size);
        rest.remove_prefix(size);
        return taken;
    }

    std::uint64_t Number() {
        std::uint64_t number = 0;
        for (unsigned shift = 0; shift < 64; shift += 7) {
            const auto byte = static_cast<std::uint8_t>(Take(1)[0]);
            number |= static_cast<std::uint64_t>(byte & 0x7fU) << shift;
            if (byte < 0x80) return number;
        }
        throw PackError("the pack is damaged: a number does not end");
    }

    std::string_view Text() { return Take(Number()); }
};

}  // namespace engine
