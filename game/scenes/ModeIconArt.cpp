// The modes' icons: simple shapes on a rounded tile, large enough to read at a phone's size.
#include <cmath>
#include <vector>

#include "engine/render/Palette.h"
#include "engine/render/ShapeCanvas.h"
#include "game/scenes/PictureArt.h"

namespace Halvo {
namespace {

using engine::Color;
using engine::Palette;
using engine::ShapeCanvas;
using engine::Vec2;
namespace shape = engine::shape;

enum class Family { Basic, Classic, Hold, Storm, Tutorial, Benchmark };

Family familyOf(GameModesEnum mode) {
    switch (mode) {
        case GameModesEnum::Classic8SA:
        case GameModesEnum::Classic8Stage:
            return Family::Classic;
        case GameModesEnum::HoldSA:
        case GameModesEnum::HoldStage:
            return Family::Hold;
        case GameModesEnum::StormSA:
        case GameModesEnum::StormStage:
            return Family::Storm;
        case GameModesEnum::Tutorial:
            return Family::Tutorial;
        case GameModesEnum::Benchmark:
            return Family::Benchmark;
        default:
            return Family::Basic;
    }
}

Color tileColour(Family f) {
    switch (f) {
        case Family::Classic:
            return Palette::hex(0x6A3FC0);
        case Family::Hold:
            return Palette::hex(0x1F8A57);
        case Family::Storm:
            return Palette::hex(0xB8402E);
        case Family::Tutorial:
            return Palette::hex(0x1E7F8C);
        case Family::Benchmark:
            return Palette::hex(0x4A5878);
        case Family::Basic:
            break;
    }
    return Palette::hex(0x2D62C4);
}

const Color kShade = Palette::hex(0x10131C, 0.55f);

Color element(int i) {
    return Palette::elements()[static_cast<std::size_t>(i) % Palette::elements().size()];
}

void disc(ShapeCanvas& c, Vec2 at, float r, Color colour) {
    c.fill([=](Vec2 p) { return shape::circle(p - at, r); }, colour);
}

// The grey dock with a bright rim, as the match draws it.
void dock(ShapeCanvas& c, Vec2 at, float r) {
    disc(c, at, r, Palette::dock());
    c.fill([=](Vec2 p) { return shape::ring(p - at, r - 0.05f, 0.035f); }, Palette::text());
}

// Elements stuck around the dock.
void basic(ShapeCanvas& c) {
    dock(c, {0, 0}, 0.32f);
    for (int i = 0; i < 4; ++i) {
        const Vec2 at = Vec2{0, 0.56f}.rotated(90.0f * static_cast<float>(i));
        disc(c, at, 0.22f, element(i));
    }
}

// A bold eight: every group adds up to eight.
void classic(ShapeCanvas& c) {
    auto eight = [](Vec2 p) {
        return std::min(shape::ring(p - Vec2{0, 0.3f}, 0.22f, 0.09f),
                        shape::ring(p - Vec2{0, -0.28f}, 0.27f, 0.09f));
    };
    c.fill([&](Vec2 p) { return eight(p - Vec2{0.03f, -0.03f}) - 0.02f; }, kShade);
    c.fill(eight, Palette::text());
    disc(c, {-0.55f, 0.5f}, 0.13f, element(1));
    disc(c, {0.55f, -0.5f}, 0.13f, element(3));
}

// The dock turning while a finger holds it: a turning arrow round a pressed dock.
void hold(ShapeCanvas& c) {
    dock(c, {0, 0}, 0.3f);
    disc(c, {0, 0}, 0.13f, Palette::hex(0x1F8A57));
    const float radius = 0.6f;
    c.fill(
        [=](Vec2 p) {
            const float angle = std::atan2(p.y, p.x) * engine::kRad2Deg;
            const float arc = std::abs(angle - 30.0f) - 140.0f;  // from 170 round to -110
            return std::max(shape::ring(p, radius, 0.075f), arc * engine::kDeg2Rad * radius);
        },
        Palette::text());
    const Vec2 tip = Vec2{radius, 0}.rotated(-110.0f);
    const Vec2 along = Vec2{0, -1}.rotated(-110.0f);  // clockwise at the arrow's end
    const Vec2 side = Vec2{1, 0}.rotated(-110.0f);
    const std::vector<Vec2> head{tip + along * 0.24f, tip + side * 0.2f, tip - side * 0.2f};
    c.fill([&](Vec2 p) { return shape::polygon(p, head); }, Palette::text());
}

// A bolt in a storm of small elements.
void storm(ShapeCanvas& c) {
    const Vec2 small[] = {{-0.6f, 0.52f},  {-0.25f, 0.7f}, {0.58f, 0.6f},   {0.66f, 0.2f},
                          {-0.66f, -0.1f}, {-0.5f, -0.6f}, {0.55f, -0.45f}, {0.15f, -0.72f}};
    int i = 0;
    for (Vec2 at : small)
        disc(c, at, 0.1f, element(i++));
    const std::vector<Vec2> bolt{{0.12f, 0.72f},   {-0.38f, -0.06f}, {-0.03f, -0.06f},
                                 {-0.14f, -0.72f}, {0.38f, 0.1f},    {0.03f, 0.1f}};
    c.fill([&](Vec2 p) { return shape::polygon(p - Vec2{0.03f, -0.03f}, bolt) - 0.03f; }, kShade);
    c.fill([&](Vec2 p) { return shape::polygon(p, bolt) - 0.02f; }, Palette::accent());
}

// A fingertip tapping, with the ripples of the tap: the lesson.
void tutorial(ShapeCanvas& c) {
    c.fill([](Vec2 p) { return shape::ring(p, 0.62f, 0.05f); }, Color{1, 1, 1, 0.45f});
    c.fill([](Vec2 p) { return shape::ring(p, 0.42f, 0.06f); }, Color{1, 1, 1, 0.75f});
    disc(c, {0, 0}, 0.22f, Palette::text());
}

// The benchmark's thirty-second stopwatch.
void benchmark(ShapeCanvas& c) {
    const Vec2 centre{0, -0.08f};
    c.fill(
        [&](Vec2 p) {
            return shape::box(p - Vec2{0, 0.68f}, {0.12f, 0.08f}, 0.03f);
        },
        Palette::text());
    c.fill([&](Vec2 p) { return shape::ring(p - centre, 0.55f, 0.08f); }, Palette::text());
    c.fill(
        [&](Vec2 p) {
            return shape::segment(p, centre, centre + Vec2{0, 0.36f}) - 0.06f;
        },
        Palette::accent());
    c.fill(
        [&](Vec2 p) {
            return shape::segment(p, centre, centre + Vec2{0.24f, -0.1f}) - 0.06f;
        },
        Palette::text());
}

// Bottom right: three rising steps for a staged mode, an endless loop for an arcade one.
void corner(ShapeCanvas& c, bool staged) {
    const Vec2 at{0.66f, -0.66f};
    disc(c, at, 0.31f, Palette::hex(0x10131C));
    if (staged) {
        for (int i = 0; i < 3; ++i) {
            const float h = 0.09f + 0.08f * static_cast<float>(i);
            const Vec2 centre = at + Vec2{-0.12f + 0.12f * static_cast<float>(i), -0.14f + h / 2};
            c.fill(
                [=](Vec2 p) {
                    return shape::box(p - centre, {0.045f, h / 2}, 0.012f);
                },
                Palette::accent());
        }
        return;
    }
    c.fill(
        [=](Vec2 p) {
            return std::min(shape::ring(p - at - Vec2{-0.095f, 0}, 0.085f, 0.03f),
                            shape::ring(p - at - Vec2{0.095f, 0}, 0.085f, 0.03f));
        },
        Palette::accent());
}

}  // namespace

engine::Image paintModeIcon(GameModesEnum mode, bool staged, int px) {
    ShapeCanvas c(px);
    const Family family = familyOf(mode);
    c.fill([](Vec2 p) { return shape::box(p, {0.96f, 0.96f}, 0.26f); }, tileColour(family));
    c.fill(
        [](Vec2 p) {
            return shape::box(p, {0.96f, 0.96f}, 0.26f) + 0.06f;
        },
        Color{1, 1, 1, 0.08f});
    switch (family) {
        case Family::Classic:
            classic(c);
            break;
        case Family::Hold:
            hold(c);
            break;
        case Family::Storm:
            storm(c);
            break;
        case Family::Tutorial:
            tutorial(c);
            break;
        case Family::Benchmark:
            benchmark(c);
            break;
        case Family::Basic:
            basic(c);
            break;
    }
    if (family != Family::Tutorial && family != Family::Benchmark)
        corner(c, staged);
    return c.take();
}

}  // namespace Halvo
