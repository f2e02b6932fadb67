#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class Engine;
class GameObject;
class Slider;
}  // namespace engine

namespace Halvo::DebugWidgets {

/// Height of the panel's buttons and sliders, in canvas units.
inline constexpr float kRowHeight = 76;

/// A button at `centre` (from the top centre of `parent`) whose label shrinks to fit.
engine::Button* button(engine::Engine& e, engine::GameObject* parent, const char* name,
                       engine::Vec2 centre, float width, const std::string& label,
                       std::function<void()> onClick);

/// A labelled horizontal slider from `min` to `max` at `centre`.
engine::Slider* slider(engine::Engine& e, engine::GameObject* parent, const char* name,
                       engine::Vec2 centre, const std::string& label, float min, float max);

}  // namespace Halvo::DebugWidgets
