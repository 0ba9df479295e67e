#pragma once

#include <string>
#include <string_view>

namespace sdk {

/// With the standard alphabet and padding.
std::string Base64(std::string_view bytes);

}  // namespace sdk
