#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/graphics/bitmap.h"

namespace engine {

/// The bytes of a PNG file that shows `bitmap`.
std::string EncodePng(const Bitmap& bitmap);

/// The picture in a PNG file. Throws std::runtime_error when the bytes are not one. Safe on any thread.
Bitmap DecodePng(std::string_view bytes);

/// The size of that picture, read from the header alone.
Int2 PngSize(std::string_view bytes);

}  // namespace engine
