#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class Engine;
class GameObject;
class RectTransform;
class UiText;
}  // namespace engine

namespace Halvo {

/// The few interface pieces the online dialogs (rating, consent, advertisement) are made of,
/// built from engine widgets so that they work headless and every button has a stable name.
struct OnlineWidgets {
    /// How high the online dialogs' canvases lie: over the menus, the match and the social
    /// windows (so that they are drawn over them and keep the presses meant for them), under
    /// the question dialogs.
    static constexpr int kRatingOrder = 900, kNoticeOrder = 950, kAdvertisementOrder = 990;

    /// A canvas over the whole screen at `sortingOrder`, under `parent`.
    static engine::GameObject* canvas(engine::Engine& e, engine::GameObject* parent,
                                      const char* name, int sortingOrder);
    /// A panel filling its parent, with a flat background that takes the pointer.
    static engine::GameObject* panel(engine::Engine& e, engine::GameObject* parent,
                                     const char* name, engine::Color background);
    /// A text line centred at `y` (canvas units from the parent's centre).
    static engine::UiText* label(engine::Engine& e, engine::GameObject* parent, const char* name,
                                 const std::string& text, float y, float size = 34);
    /// A button named `name` centred at (x, y) with a label; `onClick` runs on a click.
    static engine::Button* button(engine::Engine& e, engine::GameObject* parent, const char* name,
                                  engine::Vec2 at, const std::string& text,
                                  std::function<void()> onClick);
};

}  // namespace Halvo
