#include "game/ui/Widgets.h"

#include "engine/render/Palette.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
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
    txt->outlineWidth = size > 30 ? 2.5f : 1.5f;
    txt->outlineColor = engine::Palette::textOutline();
    txt->raycastTarget = false;
    return txt;
}

engine::Button* Widgets::button(engine::RectTransform* at, engine::Color color) {
    engine::UiImage* bg = image(at, "panel", color);
    auto* b = at->gameObject().addComponent<engine::Button>();
    b->targetGraphic = bg;
    return b;
}

}  // namespace Halvo
