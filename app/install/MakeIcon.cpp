// Draws the game's desktop icon at build time and writes it as a PNG: the grey dock on the
// dark board with coloured elements stuck around it. The PNG is written by hand (stored,
// uncompressed deflate blocks), so the tool needs nothing beyond the standard library.
//
//   halvo-make-icon OUTPUT.png [SIZE]

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Rgba {
    double r, g, b, a;
};

struct Disc {
    double x, y, radius;  // in units of the icon's side
    Rgba colour;
};

// The CRC-32 that PNG chunks carry, taken a byte at a time from a table built on the first call.
// The register is inverted on entry and again on return, so passing an earlier result as `crc`
// carries on from that data, and zero bytes of data give `crc` back unchanged.
std::uint32_t crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            // Works out in advance what eight single-bit shifts do to each byte value, so the loop
            // over the data needs one lookup per byte.
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

// PNG numbers and the Adler-32 are stored highest byte first: 256 becomes 0, 0, 1, 0.
void putBig32(Bytes& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// Appends one PNG chunk. The length counts the data alone, while the CRC covers the type and the
// data, which is why the two are joined in `body` first. `type` must have at least four
// characters.
void chunk(Bytes& png, const char* type, const Bytes& data) {
    putBig32(png, static_cast<std::uint32_t>(data.size()));
    Bytes body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    png.insert(png.end(), body.begin(), body.end());
    putBig32(png, crc32(body.data(), body.size()));
}

// A zlib stream of stored deflate blocks (at most 65535 bytes each) with its Adler-32.
Bytes zlibStored(const Bytes& raw) {
    Bytes z = {0x78, 0x01};
    std::size_t at = 0;
    // The body runs at least once, so empty input still gets the final block a deflate stream must
    // end with. For a 256-pixel icon `raw` has 256 * (1 + 4 * 256) = 262400 bytes: four full
    // blocks and a last one of 260.
    do {
        const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
        z.push_back(at + n == raw.size() ? 1 : 0);
        // A stored block gives its length low byte first, unlike the PNG fields, followed by the
        // same length with its bits flipped.
        z.push_back(static_cast<std::uint8_t>(n));
        z.push_back(static_cast<std::uint8_t>(n >> 8));
        z.push_back(static_cast<std::uint8_t>(~n));
        z.push_back(static_cast<std::uint8_t>(~n >> 8));
        z.insert(z.end(), raw.begin() + static_cast<long>(at),
                 raw.begin() + static_cast<long>(at + n));
        at += n;
    } while (at < raw.size());
    // Adler-32 covers the uncompressed bytes, not the block headers. Reducing at each step keeps
    // both sums below 65521, so they fit the two 16-bit halves; a single byte 1 gives a = 2 and b
    // = 2.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    putBig32(z, (b << 16) | a);
    return z;
}

// Expects `size` * `size` pixels, row by row from the top. The header has to be the first chunk
// and the empty IEND the last.
Bytes png(int size, const std::vector<Rgba>& pixels) {
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    putBig32(header, static_cast<std::uint32_t>(size));
    putBig32(header, static_cast<std::uint32_t>(size));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, no interlace
    chunk(out, "IHDR", header);
    Bytes raw;
    for (int y = 0; y < size; ++y) {
        // Each row starts with its own filter byte, so a row takes 1 + 4 * size bytes.
        raw.push_back(0);  // no filter
        for (int x = 0; x < size; ++x) {
            const Rgba& p = pixels[static_cast<std::size_t>(y * size + x)];
            // Clamping comes before the conversion because a value outside 0 to 1 would wrap round
            // in a byte. Rounding takes 0.09 to 23 (from 22.95), where a plain cast would give 22.
            for (double c : {p.r, p.g, p.b, p.a})
                raw.push_back(
                    static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.0, 1.0) * 255)));
        }
    }
    chunk(out, "IDAT", zlibStored(raw));
    chunk(out, "IEND", {});
    return out;
}

// The order of the list is the drawing order: draw() lets a later disc cover an earlier one, so
// the board comes first and each white ring goes just before the smaller coloured disc that leaves
// only its rim showing.
std::vector<Disc> scene() {
    std::vector<Disc> discs = {{0.5, 0.5, 0.48, {0.09, 0.10, 0.16, 1}},   // the board
                               {0.5, 0.5, 0.17, {0.78, 0.80, 0.84, 1}}};  // the dock
    const Rgba colours[] = {{0.95, 0.33, 0.36, 1}, {0.27, 0.72, 0.95, 1}, {0.99, 0.78, 0.25, 1},
                            {0.45, 0.85, 0.45, 1}, {0.72, 0.45, 0.95, 1}, {0.95, 0.55, 0.20, 1}};
    for (int i = 0; i < 6; ++i) {
        // Six centres 60 degrees apart, tilted by 0.3 radians. At 0.27 from the middle a ring of
        // radius 0.095 starts at 0.175, just clear of the dock's edge at 0.17.
        const double angle = i * 3.14159265358979 / 3 + 0.3;
        discs.push_back({0.5 + 0.27 * std::cos(angle),
                         0.5 + 0.27 * std::sin(angle),
                         0.095,
                         {1, 1, 1, 1}});  // the white ring
        discs.push_back(
            {0.5 + 0.27 * std::cos(angle), 0.5 + 0.27 * std::sin(angle), 0.078, colours[i]});
    }
    return discs;
}

// Each pixel is the average of 4 × 4 samples, which smooths the discs' edges.
std::vector<Rgba> draw(int size) {
    const std::vector<Disc> discs = scene();
    std::vector<Rgba> pixels(static_cast<std::size_t>(size * size), {0, 0, 0, 0});
    constexpr int kSamples = 4;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            Rgba sum{0, 0, 0, 0};
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples sit at the middle of their cells, 1/8, 3/8, 5/8 and 7/8 of the way
                    // across the pixel. Dividing by `size` gives the units of the discs, so the
                    // picture is the same at every size.
                    const double u = (x + (sx + 0.5) / kSamples) / size;
                    const double v = (y + (sy + 0.5) / kSamples) / size;
                    Rgba c{0, 0, 0, 0};
                    for (const Disc& d : discs) {
                        if (std::hypot(u - d.x, v - d.y) <= d.radius)
                            c = d.colour;
                    }
                    // Colours are weighted by alpha, so samples outside the board add nothing to
                    // the colour and cannot darken its rim.
                    sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
                }
            }
            Rgba& p = pixels[static_cast<std::size_t>(y * size + x)];
            const double n = kSamples * kSamples;
            p.a = sum.a / n;
            // Undoes the weighting, as PNG stores colour apart from alpha. With 8 of 16 samples on
            // the board, alpha is 0.5 and the colour is still the board's own. Pixels with no
            // sample on a disc stay fully transparent, and the test avoids dividing by zero.
            if (sum.a > 0)
                p = {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, p.a};
        }
    }
    return pixels;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: halvo-make-icon OUTPUT.png [SIZE]\n");
        return 2;
    }
    // Text that is not a number reads as 0 here and is refused by the range check below.
    const int size = argc == 3 ? std::atoi(argv[2]) : 256;
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "halvo-make-icon: SIZE must be from 16 to 1024\n");
        return 2;
    }
    const Bytes data = png(size, draw(size));
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()),
              static_cast<std::streamsize>(data.size()));
    // Closing before the test flushes the buffer, so a failure to open, write or flush shows up in
    // the one check.
    out.close();
    if (!out) {
        std::fprintf(stderr, "halvo-make-icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
