#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

/// Finds where a scripted tap by name presses. The interface layer provides it, so that input
/// knows nothing of widgets.
class TapTargets {
public:
    virtual ~TapTargets() = default;
    /// The screen point (Input pixels, origin lower left) at the centre of the active widget
    /// named `path` (an object name, or names joined by '/' that match the object and its
    /// ancestors), or nothing when no active widget matches. Called during input polling.
    virtual std::optional<Vec2> screenPointOf(std::string_view path) const = 0;
    /// True when a tap on `path` would press that widget now: it is there, takes the pointer
    /// and nothing covers it (a dialog, a panel on its way in). Called during input polling.
    virtual bool pressable(std::string_view path) const { return screenPointOf(path).has_value(); }
};

}  // namespace engine
