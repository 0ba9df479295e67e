#pragma once

#include "engine/base/squeezed_bytes.h"
#include "engine/graphics/bitmap.h"

namespace engine {

/// A bitmap kept compressed, for texels that are seldom needed but must come back quickly.
class SqueezedBitmap {
public:
    SqueezedBitmap() = default;
    explicit SqueezedBitmap(const Bitmap& bitmap);

    bool Empty() const { return width_ == 0; }
    Bitmap Unsqueezed() const;
    std::size_t Bytes() const { return bytes_.Bytes(); }

private:
    int width_ = 0;
    int height_ = 0;
    SqueezedBytes bytes_;
};

}  // namespace engine
