#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Halvo {

/// A sprite that marks the finger: shown while the primary pointer is down, following it one
/// unit in front of the board; the system pointer is hidden at the start when asked.
class TouchOnScreenSprite : public engine::Component {
public:
    bool hideCursor = true;
    /// Whether the sprite is shown; the window layer draws it at the object's position.
    bool spriteShown = false;
    /// Whether the game asked for the system pointer to be hidden.
    bool cursorHidden = false;
    /// Fired when the sprite is shown (true) or hidden (false).
    engine::Event<bool> visibilityChanged;

    void start() override;
    void update() override;

private:
    void show(bool on);
};

}  // namespace Halvo
