#include "game/modes/StageMapTemplates.h"

#include "engine/render/Palette.h"
#include "engine/scene/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/modes/SunGenerator.h"
#include "game/ui/FixRotation.h"
#include "game/ui/Rotation.h"
#include "game/ui/Widgets.h"

namespace Halvo {
namespace {

using engine::Color;
using engine::Gradient;

constexpr float kSun = 56;
constexpr float kCurrentSun = 72;
constexpr float kLinkHeight = 8;
constexpr float kCurrentSunTurn = -18;  // degrees a second, clockwise

// Selects the sun's size and its marker; the layers and their ranges are the same for all three.
enum class Look { Beaten, Current, Ahead };

engine::UiImage* layer(engine::GameObject& root, const char* name, const char* sprite,
                       float inset) {
    // A positive inset shrinks the layer inside the root and a negative one lets it reach past the
    // edges.
    auto* rt = Widgets::fill(root.engine(), &root, name, inset);
    auto* img = Widgets::image(rt, sprite, Color::white());
    img->raycastTarget = false;
    return img;
}

// Warm fires for the halo, paler light for the rays, and a core that runs from white-hot to
// deep amber: together they give every seed its own sun.
ModifierRange corona(engine::UiImage* img) {
    ModifierRange m;
    m.graphic = img;
    m.period = 0.35f;
    m.gradient = Gradient{{0, engine::Palette::hex(0xFF5E3A)},
                          {0.35f, engine::Palette::hex(0xFFB03A)},
                          {0.7f, engine::Palette::hex(0xFF3A8C)},
                          {1, engine::Palette::hex(0x8C5BFF)}};
    // alphaMax keeps its default of 1, so the seed moves the opacity between 0.7 and 1.
    m.alphaMin = 0.7f;
    m.scaleMin = 0.9f;
    m.scaleMax = 1.15f;
    return m;
}

ModifierRange rays(engine::UiImage* img) {
    ModifierRange m;
    m.graphic = img;
    // The three layers use periods of 0.35, 0.41 and 0.29, so even one shared seed lands at
    // different points of their waves.
    m.period = 0.41f;
    m.gradient = Gradient{{0, engine::Palette::hex(0xFFF2A8)},
                          {0.5f, engine::Palette::hex(0xFFC857)},
                          {1, engine::Palette::hex(0x9BE7FF)}};
    m.alphaMin = 0.8f;
    m.scaleMin = 0.85f;
    m.scaleMax = 1.1f;
    return m;
}

ModifierRange core(engine::UiImage* img) {
    ModifierRange m;
    m.graphic = img;
    m.period = 0.29f;
    m.gradient = Gradient{{0, engine::Palette::hex(0xFFF8E0)},
                          {0.4f, engine::Palette::hex(0xFFD166)},
                          {0.75f, engine::Palette::hex(0xFF9F1C)},
                          {1, engine::Palette::hex(0xE76F51)}};
    m.scaleMin = 1;
    m.scaleMax = 1;
    // With equal scales and no turn, ModifierRange::Alter returns before it touches the transform;
    // the seed changes only this layer's colour, and its opacity stays at 1.
    m.allowRotate = false;
    return m;
}

void marker(engine::GameObject& root, Look look, float size) {
    engine::Engine& e = root.engine();
    if (look == Look::Current) {
        // At the current sun's size of 72 the inset is -8.64, so the ring stands clear of the disc
        // on every side.
        auto* ring = layer(root, "StageMap/Ring", "StickRing", -0.12f * size);
        ring->color = engine::Palette::accent();
    } else if (look == Look::Beaten) {
        auto* at = Widgets::element(e, &root, "StageMap/Check", {1, 0}, {2, 2}, {26, 26});
        Widgets::image(at, "disc", engine::Palette::hex(0x2E9E5B))->raycastTarget = false;
        auto* tick = Widgets::fill(e, &at->gameObject(), "StageMap/CheckMark", 5);
        Widgets::image(tick, "icon_check", Color::white())->raycastTarget = false;
    } else {
        // The group dims the whole piece, number included, and leaves the layers' own colours to
        // the seed.
        root.addComponent<engine::CanvasGroup>()->alpha = 0.5f;
    }
}

void buildSun(engine::GameObject& root, Look look) {
    const float size = look == Look::Current ? kCurrentSun : kSun;
    root.addComponent<engine::RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {size, size});
    auto* sun = root.addComponent<SunGenerator>();
    sun->scaleMin = 0.85f;
    sun->scaleMax = 1;
    sun->modifierList = {corona(layer(root, "StageMap/Corona", "sun_corona", -0.25f * size)),
                         rays(layer(root, "StageMap/Rays", "sun_rays", -0.1f * size)),
                         core(layer(root, "StageMap/Core", "sun_core", 0.2f * size))};
    marker(root, look, size);
    // The number sits in a holder of its own, whose scale undoes the sun's.
    auto* holder = Widgets::fill(root.engine(), &root, "StageMap/Label");
    auto* number = Widgets::text(holder, "", size * 0.36f, engine::Palette::textOutline(), true);
    number->outlineWidth = 1.5f;
    number->outlineColor = Color{1, 1, 1, 0.6f};
    sun->stageText = number;
    if (look == Look::Current) {
        // The stage to play next turns slowly, so the eye finds it; its number stays upright.
        root.addComponent<Rotation>()->degreePerSecond = {0, 0, kCurrentSunTurn};
        holder->gameObject().addComponent<FixRotation>();
    }
}

void buildLink(engine::GameObject& root, Color color) {
    auto* rt = root.addComponent<engine::RectTransform>();
    // The width of 10 is a placeholder: StagesMapGenerator sets it to one slot for each link it
    // places, while the height stays.
    rt->place({0.5f, 0.5f}, {0, 0}, {10, kLinkHeight});
    auto* img = root.addComponent<engine::UiImage>("white", color);
    img->raycastTarget = false;
}

}  // namespace

engine::Template StageMapTemplates::stage() {
    return {Stage, [](engine::GameObject& root) { buildSun(root, Look::Ahead); }};
}

engine::Template StageMapTemplates::beatenStage() {
    return {BeatenStage, [](engine::GameObject& root) { buildSun(root, Look::Beaten); }};
}

engine::Template StageMapTemplates::currentStage() {
    return {CurrentStage, [](engine::GameObject& root) { buildSun(root, Look::Current); }};
}

engine::Template StageMapTemplates::link() {
    return {Link, [](engine::GameObject& root) { buildLink(root, engine::Palette::accent()); }};
}

engine::Template StageMapTemplates::linkAhead() {
    return {LinkAhead, [](engine::GameObject& root) { buildLink(root, Color{1, 1, 1, 0.25f}); }};
}

}  // namespace Halvo
