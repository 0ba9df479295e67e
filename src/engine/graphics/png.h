#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/graphics/bitmap.h"

namespace engine {

/// The bytes of a PNG file that shows `bitmap`.
std::string EncodePng(const Bitmap& bitmap);

/// The picture in a PNG file. Throws std::runtime_error when the bytes are not one. Safe on any thread.
Bitmap DecodePng(std::string_view bytes);

/// The bytes at the start of a PNG file that give the picture's size.
inline constexpr std::size_t kPngSizeBytes = 24;

/// The size of that picture, read from its first `kPngSizeBytes` bytes. Throws std::runtime_error when they are not
/// those of a PNG file.
Int2 PngSize(std::string_view bytes);

}  // namespace engine
