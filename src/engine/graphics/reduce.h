#pragma once

#include "engine/graphics/bitmap.h"

namespace engine {

/// A copy of `area` with each colour multiplied by its alpha, so that clear texels tint nothing when filtered.
Bitmap Premultiplied(const Bitmap& bitmap, const TexelRect& area);
/// The same in place, for texels that are needed no longer as they were.
void Premultiply(Bitmap& bitmap);

Texel Unpremultiplied(Texel texel);
void Unpremultiply(Bitmap& bitmap);

/// A premultiplied bitmap at half its size, rounded up: each texel is the mean of four.
Bitmap Halved(const Bitmap& bitmap);

/// `Halved(Premultiplied(bitmap, area))`, with no premultiplied copy at full size between.
Bitmap HalvedPremultiplied(const Bitmap& bitmap, const TexelRect& area);

/// A bitmap of straight alpha halved `times` over, as the device's smaller copies of it would be, and still straight.
Bitmap Reduced(Bitmap bitmap, int times);

}  // namespace engine
