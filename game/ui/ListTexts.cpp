/*
 * Creates top-left anchored text elements and shrinks fonts until a text fits its box, as
 * estimated from the text's own settings.
 */
#include "game/ui/ListTexts.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "game/ui/Widgets.h"

namespace Halvo {

engine::UiText* ListTexts::leftText(engine::Engine& e, engine::GameObject* parent,
                                    const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                                    float fontSize, engine::Color color, bool bold) {
    auto* at = Widgets::element(e, parent, name, {0, 1}, pos, size, {0, 1});
    engine::UiText* t = Widgets::text(at, "", fontSize, color, bold);
    t->alignment = engine::TextAlign::Left;
    return t;
}

void ListTexts::setFitted(engine::UiText& text, const std::string& value, float maxSize) {
    constexpr float kSmallest = 10;
    // Set before the loop, because estimatedSize measures the text held by the element.
    text.text = value;
    const engine::Vec2 box = text.rectTransform().sizeDelta;
    // From 12 it tries 12 and 11, then stays at 10 without measuring, so the smallest size may
    // still overflow.
    for (text.fontSize = maxSize; text.fontSize > kSmallest; text.fontSize -= 1) {
        const engine::Vec2 need = text.estimatedSize();
        if (need.x <= box.x && need.y <= box.y)
            return;
    }
}

}  // namespace Halvo
