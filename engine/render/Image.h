#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// A CPU pixel buffer of 8-bit RGBA with straight (not premultiplied) alpha, rows from the top.
/// Procedural art is drawn into these; the window backend uploads them as textures.
class Image {
public:
    Image() = default;
    /// A transparent image of `width` × `height` pixels; negative sizes count as 0.
    Image(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    /// The bytes, row after row, 4 per pixel (r, g, b, a).
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

    /// The colour at (x, y), components 0..1; outside the image: transparent.
    Color at(int x, int y) const;
    /// Writes the colour at (x, y) (clamped to 0..1); outside the image does nothing.
    void set(int x, int y, Color c);
    /// Draws `c` over the pixel with coverage `alpha` (0..1), "over" compositing.
    void blend(int x, int y, Color c, float alpha);

private:
    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
