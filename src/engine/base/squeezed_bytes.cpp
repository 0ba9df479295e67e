#include "engine/base/squeezed_bytes.h"

#include <zstd.h>

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

/// The fastest of the library's levels, which still finds the long runs that drawn art is made of.
constexpr int kCompressionLevel = 1;
constexpr std::size_t kOutputStep = std::size_t{64} * 1024;

}  // namespace

SqueezedBytes::SqueezedBytes(std::span<const std::byte> bytes) : size_(bytes.size()) {
    const std::unique_ptr<ZSTD_CCtx, std::size_t (*)(ZSTD_CCtx*)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, kCompressionLevel);
    ZSTD_inBuffer in{bytes.data(), bytes.size(), 0};
    // Grown as it fills: a buffer for the worst case would be as large as the bytes.
    std::size_t remaining = 1;
    while (remaining != 0) {
        const std::size_t used = bytes_.size();
        bytes_.resize(used + kOutputStep);
        ZSTD_outBuffer out{bytes_.data() + used, kOutputStep, 0};
        remaining = ZSTD_compressStream2(context.get(), &out, &in, ZSTD_e_end);
        if (ZSTD_isError(remaining))
            throw std::runtime_error(std::string("cannot compress: ") + ZSTD_getErrorName(remaining));
        bytes_.resize(used + out.pos);
    }
    bytes_.shrink_to_fit();
}

void SqueezedBytes::Unsqueeze(std::span<std::byte> bytes) const {
    if (bytes.size() != size_) throw std::logic_error("unsqueezed into a buffer of another size");
    const std::size_t size = ZSTD_decompress(bytes.data(), bytes.size(), bytes_.data(), bytes_.size());
    if (size != size_) throw std::runtime_error("compressed data came back damaged");
}

}  // namespace engine
