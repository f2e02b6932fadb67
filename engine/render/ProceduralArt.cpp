#include "engine/render/ProceduralArt.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/render/ShapeCanvas.h"

namespace engine {
namespace {

// Shapes are signed distances in "shape units": the image height spans -1..1, y points up.
using shape::coverage;

float smoothstep(float e0, float e1, float x) {
    // The edges may be given in falling order to get a falling curve: with e0 = 1 and e1 = 0.35, x
    // = 1 gives 0 and x = 0.35 gives 1.
    float t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

Color grey(float lum, float alpha) {
    return {lum, lum, lum, alpha};
}

// Fills an image by calling shade(p, pix) for every pixel centre.
template <typename Shade>
Image paint(int w, int h, Shade shade) {
    Image img(w, h);
    // Both axes use the same scale, taken from the height, so circles stay round in wide images
    // and x spans -w/h to w/h.
    float pix = 2.0f / static_cast<float>(h);
    float halfW = static_cast<float>(w) / static_cast<float>(h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Adding 0.5 samples pixel centres. Row 0 is the top of the image, so y falls as the
            // row number grows.
            Vec2 p{(static_cast<float>(x) + 0.5f) * pix - halfW,
                   1.0f - (static_cast<float>(y) + 0.5f) * pix};
            img.set(x, y, shade(p, pix));
        }
    }
    return img;
}

Sprite make(const char* name, Image img, float ppu, int border = 0) {
    Sprite s;
    s.name = name;
    s.image = std::move(img);
    s.pixelsPerUnit = ppu;
    s.border = border;
    return s;
}

// A flat body with a bright rim, the look shared by the dock shapes.
template <typename Dist>
Image rimmedShape(int w, int h, Dist dist) {
    return paint(w, h, [&](Vec2 p, float pix) {
        float d = dist(p);
        float rimWidth = 0.08f;
        // Shifting the distance by the rim width moves the edge inward, so `inner` is 0 on the rim
        // and 1 on the body. The rim stays at 1 while the body runs from 0.62 at the bottom to
        // 0.74 at the top.
        float inner = coverage(d + rimWidth, pix);
        float lum = lerp(1.0f, 0.62f + 0.12f * clamp01(0.5f + p.y * 0.5f), inner);
        return grey(lum, coverage(d, pix));
    });
}

// White icon on transparent, with a soft dark edge so it stays visible on light buttons.
template <typename Dist>
Image iconShape(int px, Dist dist) {
    return paint(px, px, [&](Vec2 p, float pix) { return grey(1, coverage(dist(p), pix)); });
}

}  // namespace

Sprite ProceduralArt::disc(int px) {
    Image img = paint(px, px, [](Vec2 p, float pix) {
        float r = p.length();
        // Lit from the top left: brighter there, a little darker towards the rim.
        float light = clamp01((p - Vec2{-0.35f, 0.4f}).length() / 1.6f);
        float lum = 1.0f - 0.2f * light - 0.08f * smoothstep(0.7f, 0.94f, r);
        return grey(lum, coverage(shape::circle(p, 0.94f), pix));
    });
    return make("disc", std::move(img), static_cast<float>(px));
}

Sprite ProceduralArt::stickRing(int px) {
    Image img = paint(px, px, [](Vec2 p, float pix) {
        // The absolute value turns the circle's distance into a band around it, here from radius
        // 0.85 to 0.95.
        float d = std::abs(p.length() - 0.9f) - 0.05f;
        return grey(1, coverage(d, pix));
    });
    return make("StickRing", std::move(img), static_cast<float>(px));
}

Sprite ProceduralArt::matchRing(int px) {
    Image img = paint(px, px, [](Vec2 p, float pix) {
        // A full body a shade darker than its bright, glowing rim: a matched element stays
        // a solid element of its colour, so what is drawn on it still reads.
        float r = p.length();
        float d = std::abs(r - 0.8f) - 0.1f;
        float glow = 0.5f * std::exp(-(d / 0.09f) * (d / 0.09f)) * (d > 0 ? 1.0f : 0.0f);
        float body = coverage(r - 0.72f, pix);
        float rim = std::max(coverage(d, pix), glow * coverage(r - 0.99f, pix));
        float lum = lerp(1.0f, 0.8f, body * (1 - coverage(d, pix)));
        return grey(lum, std::max(body, rim));
    });
    return make("MatchRing", std::move(img), static_cast<float>(px));
}

Sprite ProceduralArt::dangerRing(int px) {
    Image img = paint(px, px, [](Vec2 p, float pix) {
        const float radius = 0.88f, dashes = 10;
        float ringD = std::abs(p.length() - radius) - 0.07f;
        // Runs from -5 to 5 around the ring. The dash count must be whole for the pattern to meet
        // where atan2 jumps from pi to -pi.
        float f = std::atan2(p.y, p.x) / (2 * kPi) * dashes;
        float s = f - std::floor(f) - 0.5f;
        float segment = 2 * kPi * radius / dashes;
        // `s` is 0 at a dash's centre and 0.5 in size at its ends, and is scaled to arc length to
        // match the ring's distance. A limit of 0.3 on either side makes 60% dash and 40% gap.
        float arcD = std::abs(s) * segment - 0.3f * segment;
        return grey(1, coverage(std::max(ringD, arcD), pix));
    });
    return make("DangerRing", std::move(img), static_cast<float>(px));
}

Sprite ProceduralArt::halo(int px) {
    Image img = paint(px, px, [](Vec2 p, float pix) {
        float r = p.length();
        // A bell curve over the radius, strongest at 0.72 and down to about 0.37 at 0.2 on either
        // side.
        float a = std::exp(-((r - 0.72f) / 0.2f) * ((r - 0.72f) / 0.2f));
        return grey(1, a * coverage(r - 0.99f, pix));
    });
    return make("halo", std::move(img), static_cast<float>(px));
}

Sprite ProceduralArt::dock(const char* shape, int px) {
    if (std::strcmp(shape, "square") == 0) {
        Image img = rimmedShape(px, px, [](Vec2 p) { return shape::box(p, {0.9f, 0.9f}, 0.16f); });
        return make("dock_square", std::move(img), static_cast<float>(px));
    }
    if (std::strcmp(shape, "long") == 0) {
        // Two units long and half a unit thick.
        Image img = rimmedShape(px * 2, px / 2, [](Vec2 p) {
            return shape::box(p, {3.9f, 0.88f}, 0.5f);
        });
        return make("dock_long", std::move(img), static_cast<float>(px));
    }
    if (std::strcmp(shape, "triangle") == 0) {
        std::vector<Vec2> tri{{0, 0.86f}, {-0.82f, -0.62f}, {0.82f, -0.62f}};
        Image img = rimmedShape(px, px, [&](Vec2 p) { return shape::polygon(p, tri) - 0.08f; });
        return make("dock_triangle", std::move(img), static_cast<float>(px));
    }
    Image img = rimmedShape(px, px, [](Vec2 p) { return shape::circle(p, 0.94f); });
    return make("dock_circle", std::move(img), static_cast<float>(px));
}

Sprite ProceduralArt::beacon(int px) {
    std::vector<Vec2> arrow{{0, 0.8f}, {-0.6f, -0.35f}, {0, -0.1f}, {0.6f, -0.35f}};
    Image img = paint(px, px, [&](Vec2 p, float pix) {
        float d = shape::polygon(p, arrow) - 0.05f;
        float glow = 0.35f * std::exp(-std::max(d, 0.0f) / 0.12f);
        return grey(1, std::max(coverage(d, pix), glow * coverage(p.length() - 0.99f, pix)));
    });
    return make("beacon", std::move(img), static_cast<float>(px));
}

Sprite ProceduralArt::spark(int px) {
    Image img = paint(px, px, [](Vec2 p, float pix) {
        float r = p.length();
        float glow = std::exp(-(r / 0.38f) * (r / 0.38f));
        // Each product is one long thin arm: steep falloff (14) across it, gentle (2.2) along it.
        // The sum exceeds 1 near the centre, hence the clamp below.
        float star = std::exp(-std::abs(p.x) * 14) * std::exp(-std::abs(p.y) * 2.2f) +
                     std::exp(-std::abs(p.y) * 14) * std::exp(-std::abs(p.x) * 2.2f);
        return grey(1, clamp01(glow + 0.7f * star) * coverage(r - 0.99f, pix));
    });
    return make("spark", std::move(img), static_cast<float>(px));
}

Sprite ProceduralArt::sunCore(int px) {
    Image img = paint(px, px, [](Vec2 p, float pix) {
        float r = p.length();
        return grey(1.0f - 0.15f * r * r, coverage(shape::circle(p, 0.9f), pix));
    });
    return make("sun_core", std::move(img), static_cast<float>(px));
}

Sprite ProceduralArt::sunCorona(int px) {
    Image img = paint(px, px, [](Vec2 p, float) {
        // Corners lie beyond radius 1, where 1 - r would be negative and a fractional power would
        // give NaN.
        float r = clamp01(p.length());
        return grey(1, 0.75f * std::pow(1 - r, 1.6f));
    });
    return make("sun_corona", std::move(img), static_cast<float>(px));
}

Sprite ProceduralArt::sunRays(int px) {
    Image img = paint(px, px, [](Vec2 p, float) {
        float r = p.length();
        float a = std::atan2(p.y, p.x);
        // The absolute cosine peaks twelve times per turn, every 30 degrees, and the high power
        // narrows the peaks into rays.
        float rays = std::pow(std::abs(std::cos(a * 6)), 12.0f);
        // The first factor fades the rays out towards radius 1, the second clears the middle below
        // 0.2.
        float fade = smoothstep(1.0f, 0.35f, r) * smoothstep(0.2f, 0.45f, r);
        return grey(1, 0.8f * rays * fade);
    });
    return make("sun_rays", std::move(img), static_cast<float>(px));
}

Sprite ProceduralArt::panel(int px) {
    int size = std::max(px / 2, 24);
    float radius = 0.5f;  // of the half height
    Image img = paint(size, size, [&](Vec2 p, float pix) {
        return grey(1, coverage(shape::box(p, {0.98f, 0.98f}, radius), pix));
    });
    int border = static_cast<int>(std::ceil(size * 0.5f * (radius + 0.05f)));
    return make("panel", std::move(img), 100.0f, border);
}

Sprite ProceduralArt::icon(const char* name, int px) {
    auto n = [&](const char* s) { return std::strcmp(name, s) == 0; };
    auto seg = [](Vec2 p, Vec2 a, Vec2 b, float w) { return shape::segment(p, a, b) - w; };
    Image img;
    if (n("pause")) {
        img = iconShape(px, [](Vec2 p) {
            return std::min(shape::box(p - Vec2{-0.36f, 0}, {0.17f, 0.7f}, 0.06f),
                            shape::box(p - Vec2{0.36f, 0}, {0.17f, 0.7f}, 0.06f));
        });
    } else if (n("play")) {
        std::vector<Vec2> tri{{-0.5f, 0.72f}, {-0.5f, -0.72f}, {0.75f, 0}};
        img = iconShape(px, [&](Vec2 p) { return shape::polygon(p, tri) - 0.06f; });
    } else if (n("heart")) {
        std::vector<Vec2> tip{{-0.82f, 0.12f}, {0, -0.85f}, {0.82f, 0.12f}};
        img = iconShape(px, [&](Vec2 p) {
            float lobes = std::min(shape::circle(p - Vec2{-0.4f, 0.28f}, 0.44f),
                                   shape::circle(p - Vec2{0.4f, 0.28f}, 0.44f));
            return std::min(lobes, shape::polygon(p, tip) - 0.02f);
        });
    } else if (n("star")) {
        std::vector<Vec2> star;
        for (int i = 0; i < 10; ++i) {
            float r = i % 2 == 0 ? 0.95f : 0.4f;
            star.push_back(Vec2{0, r}.rotated(36.0f * static_cast<float>(i)));
        }
        img = iconShape(px, [&](Vec2 p) { return shape::polygon(p, star) - 0.03f; });
    } else if (n("bolt")) {
        std::vector<Vec2> bolt{{0.2f, 0.95f},   {-0.55f, -0.1f}, {-0.05f, -0.1f},
                               {-0.2f, -0.95f}, {0.55f, 0.15f},  {0.05f, 0.15f}};
        img = iconShape(px, [&](Vec2 p) { return shape::polygon(p, bolt); });
    } else if (n("check")) {
        img = iconShape(px, [&](Vec2 p) {
            return std::min(seg(p, {-0.62f, 0}, {-0.18f, -0.46f}, 0.13f),
                            seg(p, {-0.18f, -0.46f}, {0.66f, 0.52f}, 0.13f));
        });
    } else if (n("cross")) {
        img = iconShape(px, [&](Vec2 p) {
            return std::min(seg(p, {-0.58f, -0.58f}, {0.58f, 0.58f}, 0.13f),
                            seg(p, {-0.58f, 0.58f}, {0.58f, -0.58f}, 0.13f));
        });
    } else {
        img = iconShape(px, [&](Vec2 p) {
            float shaft = seg(p, {-0.6f, 0}, {0.65f, 0}, 0.12f);
            float head = std::min(seg(p, {-0.6f, 0}, {-0.1f, 0.5f}, 0.12f),
                                  seg(p, {-0.6f, 0}, {-0.1f, -0.5f}, 0.12f));
            return std::min(shaft, head);
        });
        name = "back";
    }
    std::string full = std::string("icon_") + name;
    return make(full.c_str(), std::move(img), static_cast<float>(px));
}

const std::vector<const char*>& ProceduralArt::symbolNames() {
    // The first entry doubles as the fallback in symbol(), so reordering the list also changes
    // that. Each name needs its own case in symbolDistance(), apart from "circle", which is its
    // final return.
    static const std::vector<const char*> names{"circle", "triangle", "square", "cross",
                                                "star",   "diamond",  "plus",   "ring"};
    return names;
}

namespace {

// The distance field of one colour symbol; the symbols fill about 0.8 shape units around
// the centre so they read at the size of an element.
float symbolDistance(const char* name, Vec2 p) {
    auto n = [&](const char* s) { return std::strcmp(name, s) == 0; };
    auto seg = [](Vec2 q, Vec2 a, Vec2 b, float w) { return shape::segment(q, a, b) - w; };
    if (n("triangle")) {
        static const std::vector<Vec2> tri{{0, 0.82f}, {-0.8f, -0.6f}, {0.8f, -0.6f}};
        return shape::polygon(p, tri) - 0.04f;
    }
    if (n("square"))
        return shape::box(p, {0.62f, 0.62f}, 0.03f);
    if (n("cross"))
        return std::min(seg(p, {-0.6f, -0.6f}, {0.6f, 0.6f}, 0.17f),
                        seg(p, {-0.6f, 0.6f}, {0.6f, -0.6f}, 0.17f));
    if (n("star")) {
        static const std::vector<Vec2> star = [] {
            std::vector<Vec2> v;
            for (int i = 0; i < 10; ++i)
                v.push_back(
                    Vec2{0, i % 2 == 0 ? 0.9f : 0.38f}.rotated(36.0f * static_cast<float>(i)));
            return v;
        }();
        return shape::polygon(p, star) - 0.03f;
    }
    if (n("diamond")) {
        static const std::vector<Vec2> diamond{{0, 0.88f}, {-0.6f, 0}, {0, -0.88f}, {0.6f, 0}};
        return shape::polygon(p, diamond) - 0.03f;
    }
    if (n("plus"))
        return std::min(shape::box(p, {0.8f, 0.17f}, 0.04f), shape::box(p, {0.17f, 0.8f}, 0.04f));
    if (n("ring"))
        return std::abs(shape::circle(p, 0.62f)) - 0.16f;
    return shape::circle(p, 0.8f);
}

}  // namespace

Sprite ProceduralArt::symbol(const char* name, int px) {
    const auto& names = symbolNames();
    // Resolves the request to an entry of the list, so an unknown name yields both the circle's
    // picture and the name "symbol_circle".
    const char* known = names.front();
    for (const char* s : names) {
        if (std::strcmp(s, name) == 0)
            known = s;
    }
    Image img = iconShape(px, [known](Vec2 p) { return symbolDistance(known, p); });
    std::string full = std::string("symbol_") + known;
    return make(full.c_str(), std::move(img), static_cast<float>(px));
}

// Sizes vary between sprites, but make() mostly receives the pixel width as pixels per unit, so a
// larger image adds detail without growing in the world.
void ProceduralArt::addAll(SpriteLibrary& library, int resolution) {
    int px = std::max(resolution, 16);
    // A new image is transparent, so each pixel has to be filled.
    Image white(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            white.set(x, y, Color::white());
    library.add(make("white", std::move(white), 8));
    library.add(panel(px));
    library.add(disc(px));
    library.add(stickRing(px));
    library.add(matchRing(px));
    library.add(dangerRing(px));
    library.add(halo(px));
    for (const char* shape : {"circle", "square", "long", "triangle"})
        library.add(dock(shape, px));
    library.add(beacon(px));
    // Halving needs its own floor: a px of 16 would otherwise give 8.
    library.add(spark(std::max(px / 2, 16)));
    // The sun layers get double the pixels and remain one unit wide.
    library.add(sunCore(px * 2));
    library.add(sunCorona(px * 2));
    library.add(sunRays(px * 2));
    for (const char* i : {"pause", "play", "heart", "star", "bolt", "check", "cross", "back"}) {
        library.add(icon(i, px));
    }
    for (const char* s : symbolNames())
        library.add(symbol(s, px));
}

}  // namespace engine
