#pragma once

#include "engine/base/math.h"
#include "engine/graphics/bitmap.h"

namespace host {

/// The part of a window that the game fills: all of it between 3:4 and 9:21, and otherwise the middle.
engine::TexelRect GameArea(engine::Int2 window);

/// The size of a new window: a phone's shape, as tall as sits well on a display with this much room.
engine::Int2 DefaultWindowSize(engine::Int2 room);

}  // namespace host
