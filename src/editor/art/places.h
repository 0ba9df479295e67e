#pragma once

#include <map>
#include <string>

#include "engine/base/math.h"

namespace editor {

/// A sprite's pivot or a named point.
struct Place {
    engine::Vec2 position{};  ///< In units from the sheet's origin, with y up.
    bool isSprite = false;
};

/// Every place in the art, by its full name: `tools/wipe/grip`.
using Places = std::map<std::string, Place>;

}  // namespace editor
