#pragma once

#include <functional>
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

namespace halvo::window {

/// Small builders for the interface of the window front-end, all in canvas units.
struct HudWidgets {
    /// An empty element under `parent`, placed at `anchor` with its own `pivot`.
    static engine::RectTransform* element(engine::Engine& e, engine::GameObject* parent,
                                          const char* name, engine::Vec2 anchor, engine::Vec2 pos,
                                          engine::Vec2 size, engine::Vec2 pivot = {0.5f, 0.5f});
    /// An element stretched over its parent.
    static engine::RectTransform* fill(engine::Engine& e, engine::GameObject* parent,
                                       const char* name);
    static engine::UiImage* image(engine::RectTransform* at, const std::string& sprite,
                                  engine::Color color);
    /// A text with the palette's outline, for reading over the board.
    static engine::UiText* text(engine::RectTransform* at, const std::string& text, float size,
                                engine::Color color, bool bold = false);
    /// A rounded button with a label; `onClick` runs on a click.
    static engine::Button* button(engine::Engine& e, engine::GameObject* parent, const char* name,
                                  engine::Vec2 anchor, engine::Vec2 pos, engine::Vec2 size,
                                  const std::string& label, std::function<void()> onClick);
};

}  // namespace halvo::window
