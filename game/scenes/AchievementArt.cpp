// The achievements' medals: the rank in the rim's colour and pips, the statistic at the centre.
#include <algorithm>
#include <array>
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

constexpr float kRim = 0.96f;
constexpr float kFace = 0.78f;
const Color kInk = Palette::text();
const Color kFaceColour = Palette::hex(0x141B30);

// Bronze, silver, gold, then the higher ranks' cyan and violet.
Color rankColour(int rank) {
    static const std::array<Color, 5> colours{Palette::hex(0xCD7F45), Palette::hex(0xC3CCDA),
                                              Palette::hex(0xFFC83D), Palette::hex(0x5FE3D0),
                                              Palette::hex(0xB47CFF)};
    return colours[static_cast<std::size_t>(std::clamp(rank, 1, 5) - 1)];
}

Color element(int i) {
    return Palette::elements()[static_cast<std::size_t>(i) % Palette::elements().size()];
}

void disc(ShapeCanvas& c, Vec2 at, float r, Color colour) {
    c.fill([=](Vec2 p) { return shape::circle(p - at, r); }, colour);
}

void stroke(ShapeCanvas& c, Vec2 a, Vec2 b, float halfWidth, Color colour) {
    c.fill([=](Vec2 p) { return shape::segment(p, a, b) - halfWidth; }, colour);
}

// Days played in a row: three days joined, the last one lit.
void streak(ShapeCanvas& c) {
    stroke(c, {-0.4f, 0}, {0.4f, 0}, 0.06f, kInk);
    for (int i = 0; i < 3; ++i) {
        const Vec2 at{-0.4f + 0.4f * static_cast<float>(i), 0};
        c.fill(
            [=](Vec2 p) {
                return shape::box(p - at, {0.17f, 0.17f}, 0.05f);
            },
            i == 2 ? Palette::accent() : kInk);
    }
}

// Daily challenges: a calendar page with a tick.
void calendar(ShapeCanvas& c) {
    c.fill([](Vec2 p) { return shape::box(p - Vec2{0, -0.04f}, {0.44f, 0.42f}, 0.08f); }, kInk);
    c.fill(
        [](Vec2 p) {
            return shape::box(p - Vec2{0, 0.28f}, {0.44f, 0.1f}, 0.04f);
        },
        Palette::danger());
    for (float x : {-0.22f, 0.22f})
        stroke(c, {x, 0.3f}, {x, 0.46f}, 0.05f, kFaceColour);
    stroke(c, {-0.22f, -0.1f}, {-0.06f, -0.26f}, 0.065f, Palette::hex(0x1F8A57));
    stroke(c, {-0.06f, -0.26f}, {0.24f, 0.08f}, 0.065f, Palette::hex(0x1F8A57));
}

// Upgrades bought: rising chevrons.
void upgrades(ShapeCanvas& c) {
    for (int i = 0; i < 3; ++i) {
        const float y = -0.34f + 0.26f * static_cast<float>(i);
        const Color colour = i == 2 ? Palette::accent() : kInk;
        stroke(c, {-0.34f, y}, {0, y + 0.26f}, 0.07f, colour);
        stroke(c, {0, y + 0.26f}, {0.34f, y}, 0.07f, colour);
    }
}

// Time played: a clock.
void clock(ShapeCanvas& c) {
    c.fill([](Vec2 p) { return shape::ring(p, 0.46f, 0.06f); }, kInk);
    stroke(c, {0, 0}, {0, 0.32f}, 0.055f, kInk);
    stroke(c, {0, 0}, {0.22f, -0.12f}, 0.055f, Palette::accent());
    disc(c, {0, 0}, 0.07f, kInk);
}

// Stages completed: steps up to a flag.
void stages(ShapeCanvas& c) {
    for (int i = 0; i < 3; ++i) {
        const float h = 0.18f + 0.18f * static_cast<float>(i);
        const Vec2 centre{-0.36f + 0.3f * static_cast<float>(i), -0.46f + h / 2};
        c.fill([=](Vec2 p) { return shape::box(p - centre, {0.14f, h / 2}, 0.03f); }, kInk);
    }
    stroke(c, {0.24f, -0.1f}, {0.24f, 0.5f}, 0.035f, kInk);
    const std::vector<Vec2> flag{{0.26f, 0.5f}, {0.26f, 0.22f}, {0.52f, 0.36f}};
    c.fill([&](Vec2 p) { return shape::polygon(p, flag); }, Palette::danger());
}

// Elements matched in one game: a burst of elements.
void burst(ShapeCanvas& c) {
    for (int i = 0; i < 8; ++i) {
        const Vec2 dir = Vec2{0, 1}.rotated(22.5f + 45.0f * static_cast<float>(i));
        stroke(c, dir * 0.5f, dir * 0.62f, 0.035f, Palette::accent());
    }
    const Vec2 at[] = {{-0.17f, 0.15f}, {0.17f, 0.15f}, {0, -0.16f}};
    for (int i = 0; i < 3; ++i)
        disc(c, at[i], 0.18f, element(i * 2));
}

// A stopwatch round what is counted in a time: elements, or points.
void stopwatch(ShapeCanvas& c, bool points) {
    const Vec2 centre{0, -0.06f};
    c.fill([](Vec2 p) { return shape::box(p - Vec2{0, 0.52f}, {0.1f, 0.07f}, 0.02f); }, kInk);
    c.fill([=](Vec2 p) { return shape::ring(p - centre, 0.44f, 0.06f); }, kInk);
    if (!points) {
        disc(c, centre + Vec2{-0.12f, 0.06f}, 0.15f, element(0));
        disc(c, centre + Vec2{0.12f, -0.08f}, 0.15f, element(3));
        return;
    }
    std::vector<Vec2> star;
    for (int i = 0; i < 10; ++i)
        star.push_back(centre +
                       Vec2{0, i % 2 == 0 ? 0.3f : 0.13f}.rotated(36.0f * static_cast<float>(i)));
    c.fill([&](Vec2 p) { return shape::polygon(p, star) - 0.02f; }, Palette::accent());
}

void star(ShapeCanvas& c) {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i)
        points.push_back(Vec2{0, i % 2 == 0 ? 0.5f : 0.21f}.rotated(36.0f * static_cast<float>(i)));
    c.fill([&](Vec2 p) { return shape::polygon(p, points) - 0.02f; }, Palette::accent());
}

void motif(ShapeCanvas& c, int series) {
    switch (series) {
        case 1:
            return streak(c);
        case 2:
            return calendar(c);
        case 3:
            return upgrades(c);
        case 4:
            return clock(c);
        case 5:
            return stages(c);
        case 101:
            return burst(c);
        case 102:
            return stopwatch(c, false);
        case 103:
            return stopwatch(c, true);
        default:
            return star(c);
    }
}

// One dark pip per rank along the bottom of the rim.
void pips(ShapeCanvas& c, int rank) {
    const float radius = (kRim + kFace) / 2;
    const float step = 17.0f;
    const float first = -90.0f - step * static_cast<float>(rank - 1) / 2;
    for (int i = 0; i < rank; ++i) {
        const Vec2 at = Vec2{radius, 0}.rotated(first + step * static_cast<float>(i));
        disc(c, at, 0.065f, kFaceColour);
    }
}

}  // namespace

engine::Image paintAchievementPicture(int series, int rank, int ranksInSeries, int px) {
    ShapeCanvas c(px);
    const Color rim = rankColour(rank);
    disc(c, {0, 0}, kRim, rim);
    c.fill([](Vec2 p) { return shape::ring(p, kRim - 0.03f, 0.02f); }, Color{1, 1, 1, 0.35f});
    disc(c, {0, 0}, kFace, kFaceColour);
    motif(c, series);
    if (ranksInSeries > 1)
        pips(c, std::min(rank, 5));
    return c.take();
}

}  // namespace Halvo
