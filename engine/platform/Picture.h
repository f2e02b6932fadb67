#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// A picture in memory: width × height pixels, row by row from the top, each pixel 0xRRGGBBAA.
/// The window code draws these; the game only passes them around by name.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

}  // namespace engine
