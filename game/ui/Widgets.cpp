#include "game/ui/Widgets.h"

#include <algorithm>
#include "engine/render/Palette.h"
#include "engine/scene/Engine.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextFit.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace Halvo {

engine::RectTransform* Widgets::element(engine::Engine& e, engine::GameObject* parent,
                                        const std::string& name, engine::Vec2 anchor,
                                        engine::Vec2 pos, engine::Vec2 size, engine::Vec2 pivot) {
    auto* rt = e.createObject(name, parent)->addComponent<engine::RectTransform>();
    rt->place(anchor, pos, size, pivot);
    return rt;
}

engine::RectTransform* Widgets::fill(engine::Engine& e, engine::GameObject* parent,
                                     const std::string& name, float inset) {
    auto* rt = e.createObject(name, parent)->addComponent<engine::RectTransform>();
    rt->stretch(inset);
    return rt;
}

engine::UiImage* Widgets::image(engine::RectTransform* at, const std::string& sprite,
                                engine::Color color) {
    auto* img = at->gameObject().addComponent<engine::UiImage>(sprite, color);
    if (sprite == "panel")
        img->type = engine::UiImage::Type::Sliced;
    return img;
}

engine::UiText* Widgets::text(engine::RectTransform* at, const std::string& t, float size,
                              engine::Color color, bool bold) {
    auto* txt = at->gameObject().addComponent<engine::UiText>(t, size);
    txt->color = color;
    txt->bold = bold;
    // The outline has two fixed widths: size 30 still gets 1.5, anything larger 2.5.
    txt->outlineWidth = size > 30 ? 2.5f : 1.5f;
    txt->outlineColor = engine::Palette::textOutline();
    txt->raycastTarget = false;
    return txt;
}

// The background comes first because the button needs it as its target graphic.
engine::Button* Widgets::button(engine::RectTransform* at, engine::Color color) {
    engine::UiImage* bg = image(at, "panel", color);
    auto* b = at->gameObject().addComponent<engine::Button>();
    b->targetGraphic = bg;
    return b;
}

engine::UiText* Widgets::fittedLabel(engine::Engine& e, engine::RectTransform* at,
                                     const std::string& name, const std::string& label,
                                     float maxSize) {
    // Reads the laid-out width, so `at` must have its size before this call.
    const float width = at->rect().w;
    // Measured in bold at size 1, matching the bold text made below, so the result is the width
    // per unit of size.
    const float unitWidth = engine::TextFit::size(label, 1, true).x;
    // With a width of 224 and a unit width of 10, (224 - 24) / 10 gives size 20, under the default
    // limit of 30. An empty label measures 0 and takes `maxSize`, avoiding a division by zero.
    const float size = unitWidth > 0 ? std::min(maxSize, (width - 24) / unitWidth) : maxSize;
    // The inset takes 12 of the 24 units held back above; the other 12 are spare room.
    engine::RectTransform* inner = fill(e, &at->gameObject(), name, 6);
    return text(inner, label, size, engine::Palette::text(), true);
}

engine::Button* Widgets::labelledButton(engine::Engine& e, engine::GameObject* parent,
                                        const std::string& name, engine::Vec2 anchor,
                                        engine::Vec2 pos, engine::Vec2 size,
                                        const std::string& label, engine::Color color) {
    engine::RectTransform* at = element(e, parent, name, anchor, pos, size);
    engine::Button* b = button(at, color);
    engine::UiText* text = fittedLabel(e, at, name + "Label", label);
    // White outlined letters drown on a light button (the accent yellow): dark ones read.
    if (0.299f * color.r + 0.587f * color.g + 0.114f * color.b > 0.6f) {
        text->color = engine::Palette::background();
        text->outlineWidth = 0;
    }
    return b;
}

}  // namespace Halvo
