#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace Halvo {

class Gamemode;

/// The game-over screen's button that plays the last mode again, or its next stage after a
/// won stage (the mode's next stage is then the one after the stage just beaten).
class Retry : public engine::Component {
public:
    bool RetryOnFailOnly = false;
    engine::Handle<engine::Button> button;
    engine::Handle<engine::GameObject> iconRetry, iconNext;
    /// The mode found at start; null when none was played.
    Gamemode* lastGamemode = nullptr;

    /// Plays `lastGamemode` once; later calls on this screen do nothing, so a double tap
    /// starts one match.
    void Play();

    void start() override;

private:
    void disable();
    bool played_ = false;
};

}  // namespace Halvo
