#include "engine/graphics/png.h"

#include <png.h>

#include <stdexcept>

namespace engine {
namespace {

/// A damaged header must not be able to ask for gigabytes.
constexpr png_uint_32 kLongestSide = 8192;

/// libpng's record of one file, freed on every way out.
struct PngImage : png_image {
    PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
    explicit PngImage(std::string_view bytes) : PngImage() {
        Check(png_image_begin_read_from_memory(this, bytes.data(), bytes.size()));
        if (width > kLongestSide || height > kLongestSide) throw std::runtime_error("bad PNG picture: too large");
    }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
    ~PngImage() { png_image_free(this); }

    void Check(int succeeded) const {
        if (succeeded == 0) throw std::runtime_error(std::string("bad PNG picture: ") + message);
    }

    /// A negative stride tells libpng that the bottom row comes first.
    png_int_32 BottomUpStride() const { return -static_cast<png_int_32>(width * sizeof(Texel)); }
};

}  // namespace

std::string EncodePng(const Bitmap& bitmap) {
    PngImage image;
    image.width = static_cast<png_uint_32>(bitmap.Width());
    image.height = static_cast<png_uint_32>(bitmap.Height());
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    image.Check(png_image_write_to_memory(&image, bytes.data(), &size, 0, bitmap.Texels().data(),
                                          image.BottomUpStride(), nullptr));
    bytes.resize(size);
    return bytes;
}

Bitmap DecodePng(std::string_view bytes) {
    PngImage image(bytes);
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    image.Check(png_image_finish_read(&image, nullptr, bitmap.Texels().data(), image.BottomUpStride(), nullptr));
    return bitmap;
}

Int2 PngSize(std::string_view bytes) {
    // The signature, then the header chunk's length and type, then its width and height, most significant byte first.
    constexpr std::string_view kStart("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    if (bytes.size() < kPngSizeBytes || !bytes.starts_with(kStart)) throw std::runtime_error("bad PNG picture");
    const auto number = [&](std::size_t at) {
        png_uint_32 value = 0;
        for (std::size_t i = at; i < at + 4; ++i) value = value << 8U | static_cast<unsigned char>(bytes[i]);
        return value;
    };
    const png_uint_32 width = number(16);
    const png_uint_32 height = number(20);
    if (width == 0 || height == 0) throw std::runtime_error("bad PNG picture: empty");
    if (width > kLongestSide || height > kLongestSide) throw std::runtime_error("bad PNG picture: too large");
    return {width, height};
}

}  // namespace engine
