#pragma once

#include <string>
#include <string_view>

#include "engine/base/value.h"

namespace engine {

/// The form in which the pack stores data, origins included.
std::string EncodeValue(const Value& value);
Value DecodeValue(std::string_view bytes);

}  // namespace engine
