#include "engine/graphics/squeezed_bitmap.h"

#include <zstd.h>

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

/// The fastest of the library's levels, which still finds the long runs that drawn art is made of.
constexpr int kCompressionLevel = 1;
constexpr std::size_t kOutputStep = std::size_t{64} * 1024;

}  // namespace

SqueezedBitmap::SqueezedBitmap(const Bitmap& bitmap) : width_(bitmap.Width()), height_(bitmap.Height()) {
    const std::unique_ptr<ZSTD_CCtx, std::size_t (*)(ZSTD_CCtx*)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, kCompressionLevel);
    const std::span<const Texel> texels = bitmap.Texels();
    ZSTD_inBuffer in{texels.data(), texels.size_bytes(), 0};
    // Grown as it fills: a buffer for the worst case would be as large as the texels.
    std::size_t remaining = 1;
    while (remaining != 0) {
        const std::size_t used = bytes_.size();
        bytes_.resize(used + kOutputStep);
        ZSTD_outBuffer out{bytes_.data() + used, kOutputStep, 0};
        remaining = ZSTD_compressStream2(context.get(), &out, &in, ZSTD_e_end);
        if (ZSTD_isError(remaining))
            throw std::runtime_error(std::string("cannot compress texels: ") + ZSTD_getErrorName(remaining));
        bytes_.resize(used + out.pos);
    }
    bytes_.shrink_to_fit();
}

Bitmap SqueezedBitmap::Unsqueezed() const {
    Bitmap bitmap(width_, height_);
    const std::span<Texel> texels = bitmap.Texels();
    const std::size_t size = ZSTD_decompress(texels.data(), texels.size_bytes(), bytes_.data(), bytes_.size());
    if (size != texels.size_bytes()) throw std::runtime_error("compressed texels came back damaged");
    return bitmap;
}

}  // namespace engine
