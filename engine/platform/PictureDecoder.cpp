/*
 * Decodes a PNG in two libpng reads, the first for its size and the second for its pixels as RGBA
 * bytes, and then packs those bytes into one word per pixel.
 */
#include "engine/platform/PictureDecoder.h"

#include <png.h>

#include <vector>

namespace engine {

std::optional<Picture> PictureDecoder::decode(std::span<const std::uint8_t> bytes) {
    if (bytes.empty())
        return std::nullopt;
    // The simplified interface of libpng reports errors through the image, without longjmp.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return std::nullopt;
    // Must be set before the buffer is sized: PNG_IMAGE_SIZE takes its four bytes per pixel from
    // this format.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    Picture out;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.pixels.resize(rgba.size() / 4);
    for (std::size_t i = 0; i < out.pixels.size(); ++i) {
        const std::uint8_t* p = &rgba[i * 4];
        // Shifting keeps the result independent of byte order: FF 80 00 FF becomes 0xFF8000FF.
        out.pixels[i] = std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 |
                        std::uint32_t{p[2]} << 8 | std::uint32_t{p[3]};
    }
    return out;
}

}  // namespace engine
