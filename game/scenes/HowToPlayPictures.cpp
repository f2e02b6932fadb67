#include "game/scenes/HowToPlayPictures.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/Palette.h"
#include "engine/scene/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextFit.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/feedback/ColourSymbol.h"
#include "game/scenes/GameplayScene.h"
#include "game/ui/AlternateDisplay.h"
#include "game/ui/Terms.h"
#include "game/ui/Widgets.h"

namespace Halvo {
namespace {

using engine::Color;
using engine::Palette;
using engine::Vec2;

// The element colours as the match draws them.
enum Colour { Red = 0, Blue = 1, Yellow = 2, Green = 3, Purple = 4, Orange = 5 };

constexpr float kPi = 3.14159265f;

Color colourOf(Colour c) {
    return bubblePalette()[static_cast<std::size_t>(c)];
}

Color faded(Color c, float alpha) {
    c.a = alpha;
    return c;
}

Vec2 around(Vec2 centre, float radius, float degrees) {
    const float a = degrees * kPi / 180.0f;
    return {centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
}

// Draws pictures into one box; every part is centred on a point of the box.
class Sketch {
public:
    Sketch(engine::Engine& e, engine::GameObject* box) : e_(e), box_(box) {}

    engine::UiImage* sprite(const char* sprite, Vec2 at, float size, Color colour) {
        auto* rt = Widgets::element(e_, box_, "HowToPlay/Sketch", {0.5f, 0.5f}, at, {size, size});
        engine::UiImage* image = Widgets::image(rt, sprite, colour);
        image->raycastTarget = false;
        return image;
    }

    // An element of the match: its disc, and its number when the mode shows numbers.
    void element(Vec2 at, Colour c, float size, const std::string& number = "") {
        sprite("disc", at, size, colourOf(c));
        // The colour-blind aid marks the pictures' elements as it marks the match's.
        engine::UiImage* symbol = sprite("", at, size * 0.8f, Color::white());
        symbol->gameObject().addComponent<ColourSymbol>()->colourClass = static_cast<int>(c);
        if (number.empty())
            return;
        auto* rt = Widgets::element(e_, box_, "HowToPlay/Number", {0.5f, 0.5f}, at, {size, size});
        Widgets::text(rt, number, size * 0.55f, Palette::text(), true);
    }

    void dock(Vec2 at, float size) { sprite("dock_circle", at, size, Palette::dock()); }

    // A fingertip: a soft glow with a firm centre.
    void finger(Vec2 at, float size) {
        sprite("halo", at, size, faded(Palette::text(), 0.55f));
        sprite("disc", at, size * 0.34f, faded(Palette::text(), 0.9f));
    }

    // Dots along an arc, fading in towards `toDegrees`: the path of a motion.
    void arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, int count, Color c) {
        for (int i = 0; i < count; ++i) {
            const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 1;
            const float degrees = fromDegrees + (toDegrees - fromDegrees) * t;
            sprite("disc", around(centre, radius, degrees), 8 + 4 * t, faded(c, 0.25f + 0.7f * t));
        }
    }

    // Dots on a straight line from `from` to `to`, fading in towards `to`.
    void trail(Vec2 from, Vec2 to, int count, Color c) {
        for (int i = 0; i < count; ++i) {
            const float t = static_cast<float>(i + 1) / static_cast<float>(count + 1);
            const Vec2 at{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
            sprite("disc", at, 6 + 6 * t, faded(c, 0.2f + 0.6f * t));
        }
    }

    // A bold text, smaller than `fontSize` where it would not fit `size.x` in one line.
    engine::UiText* label(const std::string& text, Vec2 at, Vec2 size, float fontSize, Color c) {
        auto* rt = Widgets::element(e_, box_, "HowToPlay/Label", {0.5f, 0.5f}, at, size);
        const float unitWidth = engine::TextFit::size(text, 1, true).x;
        const float fitting = unitWidth > 0 ? std::min(fontSize, size.x / unitWidth) : fontSize;
        return Widgets::text(rt, text, fitting, c, true);
    }

private:
    engine::Engine& e_;
    engine::GameObject* box_;
};

// A dock with elements stuck on it, each at (angle in degrees, colour).
void board(Sketch& s, Vec2 at, float dockSize, float elementSize,
           std::initializer_list<std::pair<float, Colour>> stuck) {
    s.dock(at, dockSize);
    for (const auto& [degrees, colour] : stuck)
        s.element(around(at, (dockSize + elementSize) / 2 - 2, degrees), colour, elementSize);
}

}  // namespace

void HowToPlayPictures::turning(engine::Engine& e, engine::GameObject* box) {
    Sketch s(e, box);
    const Color hint = Palette::accent();
    // Drag: the finger slides around the dock and the dock follows it.
    const Vec2 left{-118, 10};
    board(s, left, 76, 36, {{30, Red}, {150, Blue}, {270, Yellow}});
    s.arc(left, 102, 205, 320, 9, hint);
    s.finger(around(left, 102, 332), 58);
    const Vec2 incoming = around(left, 128, 72);
    s.trail(around(left, 200, 72), incoming, 3, colourOf(Green));
    s.element(incoming, Green, 36);
    s.label(Terms::Text("howtoplay/Drag"), {left.x, -138}, {220, 36}, 26, Palette::text());
    // Hold: while the finger stays down the dock turns on its own; lifted, the dock stops. The
    // two moments take turns.
    const Vec2 right{118, 10};
    board(s, right, 76, 36, {{60, Green}, {200, Red}, {320, Purple}});
    const Vec2 press{right.x, -82};
    engine::GameObject* down = &Widgets::fill(e, box, "HowToPlay/HoldDown")->gameObject();
    Sketch held(e, down);
    held.arc(right, 102, 160, 20, 9, hint);
    held.sprite("StickRing", press, 74, faded(Palette::text(), 0.35f));
    held.finger(press, 54);
    engine::GameObject* up = &Widgets::fill(e, box, "HowToPlay/HoldUp")->gameObject();
    Sketch lifted(e, up);
    lifted.sprite("halo", {press.x, press.y + 20}, 50, faded(Palette::text(), 0.3f));
    lifted.sprite("disc", {press.x, press.y + 20}, 16, faded(Palette::text(), 0.4f));
    auto* turns = box->addComponent<AlternateDisplay>();
    turns->displayTime = 1.4f;
    turns->displayItems = {down, up};
    s.label(Terms::Text("howtoplay/Hold"), {right.x, -138}, {220, 36}, 26, Palette::text());
}

void HowToPlayPictures::groups(engine::Engine& e, engine::GameObject* box) {
    Sketch s(e, box);
    const Vec2 dock{-30, -10};
    const float size = 52;
    // Three greens on the dock side by side, and a fourth joined through one of them.
    const float reach = (100 + size) / 2 - 2;
    const Vec2 greens[] = {around(dock, reach, -10), around(dock, reach, 30),
                           around(dock, reach, 70), around(dock, reach + size - 2, 30)};
    s.dock(dock, 100);
    for (Vec2 g : greens)
        s.sprite("StickRing", g, size * 1.3f, faded(Palette::text(), 0.85f));
    for (Vec2 g : greens)
        s.element(g, Green, size);
    const std::pair<float, Colour> others[] = {{125, Red},    {165, Blue}, {205, Yellow},
                                               {245, Purple}, {285, Red},  {325, Blue}};
    for (const auto& [degrees, colour] : others)
        s.element(around(dock, reach, degrees), colour, size);
    // A red stuck on a green touches the group without joining it.
    s.element(around(dock, reach + size - 2, 70), Red, size);
}

void HowToPlayPictures::matchValue(engine::Engine& e, engine::GameObject* box) {
    Sketch s(e, box);
    const Color text = Palette::text();
    // Numbers shown: 3 + 4 + 1 reach 8.
    const char* numbers[] = {"3", "4", "1"};
    for (int i = 0; i < 3; ++i)
        s.element({-190.0f + 58 * static_cast<float>(i), 72}, Green, 60, numbers[i]);
    s.label("= 8", {40, 72}, {110, 60}, 42, Palette::accent());
    s.sprite("spark", {165, 72}, 130, colourOf(Green));
    s.sprite("disc", {165, 72}, 26, faded(text, 0.9f));
    // Numbers hidden: every element counts 1.
    for (int i = 0; i < 4; ++i)
        s.element({-205.0f + 50 * static_cast<float>(i), -72}, Blue, 52);
    s.label("= 4", {40, -72}, {110, 60}, 42, Palette::accent());
    s.sprite("spark", {165, -72}, 130, colourOf(Blue));
    s.sprite("disc", {165, -72}, 26, faded(text, 0.9f));
}

void HowToPlayPictures::chains(engine::Engine& e, engine::GameObject* box) {
    Sketch s(e, box);
    const Colour colours[] = {Red, Yellow, Purple};
    for (int i = 0; i < 3; ++i) {
        const Vec2 at{-160.0f + 160 * static_cast<float>(i), 30};
        const Color c = colourOf(colours[i]);
        s.sprite("spark", at, 150, c);
        for (float degrees : {90.0f, 210.0f, 330.0f})
            s.element(around(at, 21, degrees), colours[i], 40);
        if (i > 0) {
            s.label(Terms::Format("howtoplay/ChainLabel", {std::to_string(5 * i)}), {at.x, -92},
                    {140, 40}, 26, c);
            s.trail({at.x - 125, 30}, {at.x - 35, 30}, 3, Palette::accent());
        }
    }
}

void HowToPlayPictures::danger(engine::Engine& e, engine::GameObject* box) {
    Sketch s(e, box);
    const Vec2 zone{-70, 0};
    const float zoneSize = 250;
    s.sprite("disc", zone, zoneSize, faded(Palette::text(), 0.07f));
    s.sprite("StickRing", zone, zoneSize, faded(Palette::text(), 0.45f));
    board(s, zone, 70, 40, {{45, Red}, {150, Blue}, {230, Yellow}, {310, Blue}});
    // A column of elements grown out of the zone along one direction.
    s.element(around(zone, 92, 45), Green, 40);
    const Vec2 outside = around(zone, 148, 45);
    s.element(outside, Yellow, 40);
    s.sprite("DangerRing", outside, 66, Palette::danger());
    // The lives: one is going.
    for (int i = 0; i < 3; ++i) {
        const float alpha = i == 2 ? 0.25f : 1.0f;
        s.sprite("icon_heart", {160, 70.0f - 62 * static_cast<float>(i)}, 48,
                 faded(Palette::danger(), alpha));
    }
    s.label("-1", {212, -54}, {60, 40}, 30, Palette::danger());
}

void HowToPlayPictures::power(engine::Engine& e, engine::GameObject* box) {
    Sketch s(e, box);
    // A green group bursts by the dock...
    const Vec2 dock{-70, 30};
    board(s, dock, 70, 36, {{110, Red}, {200, Blue}, {290, Yellow}});
    for (float degrees : {0.0f, 30.0f, -30.0f}) {
        const Vec2 at = around(dock, 51 + (degrees == 0 ? 0.0f : 16.0f), degrees);
        s.sprite("halo", at, 64, faded(colourOf(Green), 0.5f));
        s.element(at, Green, 36);
    }
    // ...and time slows down: the next element crawls in, its trail packed close.
    const Vec2 flying{150, 96};
    s.trail({226, 150}, flying, 7, colourOf(Purple));
    s.element(flying, Purple, 36);
    s.label("\u00d70.5", {150, 20}, {150, 44}, 34, Palette::accent());
    s.label(Terms::Text("keyword/slowMotion"), {0, -120}, {440, 40}, 30, Palette::text());
}

}  // namespace Halvo
