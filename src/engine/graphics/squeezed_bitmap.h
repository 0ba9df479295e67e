#pragma once

#include <string>

#include "engine/graphics/bitmap.h"

namespace engine {

/// A bitmap kept compressed, for texels that are seldom needed but must come back quickly: drawn art is mostly flat
/// colour and clear space, and takes a fifth to a fiftieth of its size.
class SqueezedBitmap {
public:
    SqueezedBitmap() = default;
    explicit SqueezedBitmap(const Bitmap& bitmap);

    bool Empty() const { return width_ == 0; }
    Bitmap Unsqueezed() const;
    std::size_t Bytes() const { return bytes_.size(); }

private:
    int width_ = 0;
    int height_ = 0;
    std::string bytes_;
};

}  // namespace engine
