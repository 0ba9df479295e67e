#pragma once

#include <optional>
#include <string>

#include "engine/base/math.h"

namespace app {

/// Reads a size such as "540x960". Nothing when it is no size that a window could have.
std::optional<engine::Int2> ParseScreenSize(const std::string& text);

/// For a command line's validator: what is wrong with the text, or nothing.
inline std::string CheckScreenSize(const std::string& text) {
    return ParseScreenSize(text) ? "" : "expected a size such as 540x960";
}

}  // namespace app
