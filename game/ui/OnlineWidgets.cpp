#include "game/ui/OnlineWidgets.h"

#include "engine/render/Palette.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/ui/Widgets.h"

namespace Halvo {

engine::GameObject* OnlineWidgets::canvas(engine::Engine& e, engine::GameObject* parent,
                                          const char* name, int sortingOrder) {
    engine::GameObject* o = e.createObject(name, parent);
    o->addComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    return o;
}

engine::GameObject* OnlineWidgets::panel(engine::Engine& e, engine::GameObject* parent,
                                         const char* name, engine::Color background) {
    engine::GameObject* o = e.createObject(name, parent);
    o->addComponent<engine::RectTransform>()->stretch();
    o->addComponent<engine::UiImage>("", background);
    return o;
}

engine::UiText* OnlineWidgets::label(engine::Engine& e, engine::GameObject* parent,
                                     const char* name, const std::string& text, float y,
                                     float size) {
    engine::GameObject* o = e.createObject(name, parent);
    o->addComponent<engine::RectTransform>()->place({0.5f, 0.5f}, {0, y}, {480, size * 2});
    auto* t = o->addComponent<engine::UiText>(text, size);
    t->raycastTarget = false;
    return t;
}

engine::Button* OnlineWidgets::button(engine::Engine& e, engine::GameObject* parent,
                                      const char* name, engine::Vec2 at, const std::string& text,
                                      std::function<void()> onClick) {
    engine::GameObject* o = e.createObject(name, parent);
    auto* rt = o->addComponent<engine::RectTransform>();
    rt->place({0.5f, 0.5f}, at, {220, 84});
    // The look of every other dialog's buttons.
    engine::Button* b = Widgets::button(rt, engine::Palette::button());
    b->onClick.add(std::move(onClick));
    // The label lies inside its button, so a longer translation shrinks rather than spill out.
    engine::UiText* t = label(e, o, "label", text, 0, 28);
    t->rectTransform().stretch(6);
    t->shrinkToFit = true;
    t->bold = true;
    t->outlineWidth = 1.5f;
    t->outlineColor = engine::Palette::textOutline();
    return b;
}

}  // namespace Halvo
