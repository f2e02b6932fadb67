#include "game/ui/OnlineWidgets.h"

#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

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
    o->addComponent<engine::RectTransform>()->place({0.5f, 0.5f}, at, {220, 84});
    auto* bg = o->addComponent<engine::UiImage>("", engine::Color{0.25f, 0.45f, 0.8f, 1});
    auto* b = o->addComponent<engine::Button>();
    b->targetGraphic = bg;
    b->onClick.add(std::move(onClick));
    label(e, o, "label", text, 0, 28);
    return b;
}

}  // namespace Halvo
