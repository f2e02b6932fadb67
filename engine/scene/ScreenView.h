#pragma once

#include "engine/core/Math.h"

namespace engine {

class Engine;

/// Maps screen pixels (origin bottom left, y up, as Input gives them) to world points. The main
/// camera registers one as an engine service; without it the default view below applies.
class ScreenView {
public:
    virtual ~ScreenView() = default;
    /// The world point (z = 0 plane) under a screen point.
    virtual Vec2 screenToWorld(Vec2 screenPixels) const = 0;
};

/// Half the view height, in world units, of the default view (a camera's default size).
constexpr float kDefaultViewHalfHeight = 5;

/// An orthographic view centred on `centre`, showing `halfHeight` world units above and below
/// it, with square pixels on a screen of `screen` pixels. An empty screen maps to the centre.
Vec2 orthographicScreenToWorld(Vec2 screenPixels, Vec2 screen, Vec2 centre, float halfHeight);

/// The world point under a screen point: through the engine's ScreenView service when there is
/// one, else through the default view centred on the origin, using the Input screen size.
Vec2 screenToWorld(const Engine& engine, Vec2 screenPixels);

}  // namespace engine
