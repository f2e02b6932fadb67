#include "game/ui/DialogStyle.h"

#include <algorithm>

#include "engine/render/Palette.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/VerticalLayout.h"
#include "game/ui/Widgets.h"

namespace Halvo {

using engine::Color;
using engine::Palette;

Color DialogStyle::backdrop() {
    return Color{0, 0, 0, 0.6f};
}

// Lighter than the buttons, so the box stands out from a dimmed screen of any colour.
Color DialogStyle::frameColor() {
    return Palette::hex(0x7F95D6);
}

Color DialogStyle::declining() {
    return Color{0.32f, 0.34f, 0.44f, 1};
}

engine::RectTransform* DialogStyle::layer(engine::Engine& e, engine::GameObject* parent,
                                          const std::string& name, Color dim) {
    engine::RectTransform* at = Widgets::fill(e, parent, name);
    at->gameObject().addComponent<engine::CanvasGroup>();
    Widgets::image(at, "white", dim);
    return at;
}

engine::UiImage* DialogStyle::frame(engine::RectTransform* box) {
    engine::UiImage* face = Widgets::image(box, "panel", Palette::backgroundLight());
    face->outlineWidth = kFrameWidth;
    face->outlineColor = frameColor();
    return face;
}

engine::RectTransform* DialogStyle::stackedBox(engine::Engine& e, engine::GameObject* layer,
                                               const std::string& name, float width) {
    engine::RectTransform* box = Widgets::element(e, layer, name, {0.5f, 0.5f}, {0, 0}, {width, 0});
    frame(box);
    auto* layout = box->gameObject().addComponent<engine::VerticalLayout>();
    layout->paddingTop = 18;
    layout->paddingBottom = kPadding;
    layout->paddingLeft = layout->paddingRight = kPadding;
    layout->spacing = kSpacing;
    layout->fitHeight = true;
    return box;
}

engine::GameObject* DialogStyle::row(engine::Engine& e, engine::GameObject* box,
                                     const std::string& name, float h) {
    return &Widgets::element(e, box, name, {0.5f, 1}, {0, 0}, {0, h})->gameObject();
}

engine::UiText* DialogStyle::message(engine::RectTransform* at, const std::string& text) {
    engine::UiText* t = Widgets::text(at, text, kTextSize, Palette::text());
    t->wrap = true;
    return t;
}

void DialogStyle::fitMessage(engine::UiText& message) {
    const float needed = message.estimatedSize().y + 2 * kSpacing;
    message.rectTransform().sizeDelta.y = std::clamp(needed, kMessageMin, kMessageMax);
    if (engine::GameObject* box = message.gameObject().parent())
        if (auto* layout = box->getComponent<engine::VerticalLayout>())
            layout->layout();
}

engine::Button* DialogStyle::button(engine::Engine& e, engine::GameObject* parent,
                                    const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                                    const std::string& label, bool primary,
                                    std::function<void()> onClick) {
    engine::Button* b = Widgets::labelledButton(e, parent, name, {0.5f, 0.5f}, pos, size, label,
                                                primary ? Palette::button() : declining());
    b->onClick.add(std::move(onClick));
    return b;
}

engine::Vec2 DialogStyle::halfButton(float boxWidth) {
    return {(boxWidth - 2 * kPadding) / 2 - 8, kButtonHeight};
}

}  // namespace Halvo
