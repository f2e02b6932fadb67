#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class Engine;
class GameObject;
class RectTransform;
class UiImage;
class UiText;
}  // namespace engine

namespace Halvo {

/// Small builders of the game's interface widgets, all in canvas units.
struct Widgets {
    /// An empty element named `name` under `parent`, placed at `anchor` with its own `pivot`.
    static engine::RectTransform* element(engine::Engine& e, engine::GameObject* parent,
                                          const std::string& name, engine::Vec2 anchor,
                                          engine::Vec2 pos, engine::Vec2 size,
                                          engine::Vec2 pivot = {0.5f, 0.5f});
    /// An element stretched over its parent, inset by `inset` on every side.
    static engine::RectTransform* fill(engine::Engine& e, engine::GameObject* parent,
                                       const std::string& name, float inset = 0);
    /// A picture over the element; "panel" pictures are sliced so their corners stay round.
    static engine::UiImage* image(engine::RectTransform* at, const std::string& sprite,
                                  engine::Color color);
    /// A text that lets the pointer through to what lies under it, with an outline.
    static engine::UiText* text(engine::RectTransform* at, const std::string& text, float size,
                                engine::Color color, bool bold = false);
    /// A rounded button with a background the press darkens.
    static engine::Button* button(engine::RectTransform* at, engine::Color color);
    /// A one-line label over `at`, as large as fits its width (up to `maxSize`) in any language.
    static engine::UiText* fittedLabel(engine::Engine& e, engine::RectTransform* at,
                                       const std::string& name, const std::string& label,
                                       float maxSize = 30);
    /// A button named `name` with a fitted label, anchored at `anchor` of `parent`.
    static engine::Button* labelledButton(engine::Engine& e, engine::GameObject* parent,
                                          const std::string& name, engine::Vec2 anchor,
                                          engine::Vec2 pos, engine::Vec2 size,
                                          const std::string& label, engine::Color color);
};

}  // namespace Halvo
