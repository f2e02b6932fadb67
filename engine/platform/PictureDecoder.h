#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/platform/Picture.h"

namespace engine {

/// Turns the bytes of a picture file (PNG, any colour type and depth) into a Picture.
struct PictureDecoder {
    /// The picture in `bytes`, or nullopt when they are not a whole, valid PNG file.
    static std::optional<Picture> decode(std::span<const std::uint8_t> bytes);
};

}  // namespace engine
