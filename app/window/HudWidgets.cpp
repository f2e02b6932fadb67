/*
 * Builds interface objects out of small steps that feed one another. `element` and `fill` create a
 * scene object with its rect, `image` and `text` add a graphic to the object that owns the rect
 * they are given, and `button` chains all four. Each builder hands back the component it added, so
 * callers can go on adjusting it.
 */
#include "app/window/HudWidgets.h"

#include "engine/render/Palette.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace halvo::window {

using engine::Palette;

engine::RectTransform* HudWidgets::element(engine::Engine& e, engine::GameObject* parent,
                                           const char* name, engine::Vec2 anchor, engine::Vec2 pos,
                                           engine::Vec2 size, engine::Vec2 pivot) {
    auto* rt = e.createObject(name, parent)->addComponent<engine::RectTransform>();
    rt->place(anchor, pos, size, pivot);
    return rt;
}

engine::RectTransform* HudWidgets::fill(engine::Engine& e, engine::GameObject* parent,
                                        const char* name) {
    auto* rt = e.createObject(name, parent)->addComponent<engine::RectTransform>();
    rt->stretch();
    return rt;
}

engine::UiImage* HudWidgets::image(engine::RectTransform* at, const std::string& sprite,
                                   engine::Color color) {
    auto* img = at->gameObject().addComponent<engine::UiImage>(sprite, color);
    // Slicing keeps the corners of "panel" in shape whatever the size of the rect. Other sprites
    // keep the component's own default type unless the caller sets another.
    if (sprite == "panel")
        img->type = engine::UiImage::Type::Sliced;
    return img;
}

engine::UiText* HudWidgets::text(engine::RectTransform* at, const std::string& t, float size,
                                 engine::Color color, bool bold) {
    auto* txt = at->gameObject().addComponent<engine::UiText>(t, size);
    txt->color = color;
    txt->bold = bold;
    // The limit is exclusive: a button label at 30 gets the thin outline of 1.5, the score at 44
    // the thick one.
    txt->outlineWidth = size > 30 ? 2.5f : 1.5f;
    txt->outlineColor = Palette::textOutline();
    // A button's label is stretched over the whole button, so it must not take the click meant for
    // the background.
    txt->raycastTarget = false;
    return txt;
}

engine::Button* HudWidgets::button(engine::Engine& e, engine::GameObject* parent, const char* name,
                                   engine::Vec2 anchor, engine::Vec2 pos, engine::Vec2 size,
                                   const std::string& label, std::function<void()> onClick) {
    engine::RectTransform* rt = element(e, parent, name, anchor, pos, size);
    engine::UiImage* bg = image(rt, "panel", Palette::button());
    auto* b = rt->gameObject().addComponent<engine::Button>();
    b->targetGraphic = bg;
    b->onClick.add(std::move(onClick));
    text(fill(e, &rt->gameObject(), "label"), label, 30, Palette::text(), true);
    return b;
}

}  // namespace halvo::window
