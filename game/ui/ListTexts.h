#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class Engine;
class GameObject;
class UiText;
}  // namespace engine

namespace Halvo {

/// Texts of the list screens, whose content (catalogue texts, player names) is only known when
/// a line is filled.
struct ListTexts {
    /// A text element named `name` under `parent`, anchored at its parent's top left corner
    /// with its own top left corner at `pos`, left-aligned.
    static engine::UiText* leftText(engine::Engine& e, engine::GameObject* parent,
                                    const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                                    float fontSize, engine::Color color, bool bold = false);
    /// Sets `value` and lowers the font from `maxSize` (down to 10) until the text fits its
    /// element's box (its fixed size: a stretched element has none before the first layout),
    /// wrapped when the text wraps.
    static void setFitted(engine::UiText& text, const std::string& value, float maxSize);
};

}  // namespace Halvo
