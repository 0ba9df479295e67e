#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The characters of a UTF-8 text. A byte that belongs to no character becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
