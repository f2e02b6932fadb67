/*
 * Stores colours as bytes; blend() reads through at() and writes through set(), so both share
 * their bounds checks.
 */
#include "engine/render/Image.h"

#include <algorithm>

namespace engine {
namespace {

std::uint8_t toByte(float v) {
    // Adding 0.5 rounds to nearest instead of down: 0.5 becomes 128, and 1 stays 255.
    return static_cast<std::uint8_t>(clamp01(v) * 255.0f + 0.5f);
}

}  // namespace

Image::Image(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0) {}

Color Image::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return Color::clear();
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Image::set(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    p[0] = toByte(c.r);
    p[1] = toByte(c.g);
    p[2] = toByte(c.b);
    p[3] = toByte(c.a);
}

void Image::blend(int x, int y, Color c, float alpha) {
    float a = clamp01(alpha) * clamp01(c.a);
    if (a <= 0)
        return;
    Color d = at(x, y);
    float outA = a + d.a * (1 - a);
    if (outA <= 0)
        return;
    // Channels are weighted by alpha, then divided by the result's alpha because storage is
    // straight. Half-covering white over opaque black gives 0.5; over a transparent pixel the
    // source colour stays unchanged.
    auto mix = [&](float s, float t) { return (s * a + t * d.a * (1 - a)) / outA; };
    set(x, y, {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), outA});
}

}  // namespace engine
