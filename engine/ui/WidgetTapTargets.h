#pragma once

#include "engine/input/TapTargets.h"

namespace engine {

class Canvas;
class Engine;
class GameObject;

/// Finds scripted taps' widgets on the engine's active canvases: the first active element
/// (an object with a RectTransform) that matches the name, on the topmost canvas that has one,
/// pressed at the centre of the element as drawn.
class WidgetTapTargets : public TapTargets {
public:
    /// The engine must outlive this object.
    explicit WidgetTapTargets(const Engine& engine) : engine_(engine) {}

    std::optional<Vec2> screenPointOf(std::string_view path) const override;
    bool pressable(std::string_view path) const override;

    /// True when `path` names `object`: its own name, or a path "A/B" whose last part is the
    /// object's name and whose rest names one of its ancestors in the same way. Object names
    /// may themselves hold '/' ("ConfirmBox/Yes"), so both readings are tried.
    static bool matches(const GameObject& object, std::string_view path);

private:
    const Engine& engine_;
};

}  // namespace engine
