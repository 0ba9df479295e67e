/*
 * Compresses a bitmap's texels as raw bytes, keeping width and height apart to size the bitmap
 * they unpack into.
 */
#include "engine/graphics/squeezed_bitmap.h"

namespace engine {

SqueezedBitmap::SqueezedBitmap(const Bitmap& bitmap)
    : width_(bitmap.Width()), height_(bitmap.Height()), bytes_(std::as_bytes(bitmap.Texels())) {}

Bitmap SqueezedBitmap::Unsqueezed() const {
    Bitmap bitmap(width_, height_);
    bytes_.Unsqueeze(std::as_writable_bytes(bitmap.Texels()));
    return bitmap;
}

}  // namespace engine
