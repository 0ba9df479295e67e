#pragma once

#include <functional>

#include "engine/graphics/bitmap.h"

namespace engine {

/// Reads what the frame drew, for as long as that frame is being drawn. Empty while frames are not drawn.
struct ScreenReader {
    std::function<Bitmap()> read;
};

}  // namespace engine
