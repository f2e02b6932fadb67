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

    /// Plays `lastGamemode`. A second call in the same frame does nothing, so a double tap
    /// starts one match (the scene it loads replaces this one at the end of the frame); a
    /// price question the player declines leaves the button usable.
    void Play();

    void start() override;

private:
    void disable();
    long long playedFrame_ = -1;
};

}  // namespace Halvo
