#pragma once

#include <string>
#include <string_view>

#include "sdk/backend/http_transport.h"

namespace sdk {

/// `text` with every byte but letters, digits and "-._~" written as %XX, so that it stays one name or one value.
std::string PercentEncode(std::string_view text);

/// A header value with its line breaks taken out, so that it cannot start another header.
std::string OneLine(std::string_view text);

/// A multipart form of one file, under the field name "file".
struct Multipart {
    /// Chooses a boundary that the file does not contain.
    Multipart(std::string_view fileName, std::string_view bytes, std::uint64_t ticks);

    std::string contentType;
    std::string body;
    std::string boundary;
};

}  // namespace sdk
