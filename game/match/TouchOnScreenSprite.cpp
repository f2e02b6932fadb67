#include "game/match/TouchOnScreenSprite.h"

#include "engine/input/PrimaryPointer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/ScreenView.h"

namespace Halvo {

void TouchOnScreenSprite::show(bool on) {
    if (spriteShown == on)
        return;
    // Set before the event, so listeners that read the field see the new state.
    spriteShown = on;
    visibilityChanged.invoke(on);
}

void TouchOnScreenSprite::start() {
    if (hideCursor)
        cursorHidden = true;
    // No event fires when the sprite is already hidden.
    show(false);
}

void TouchOnScreenSprite::update() {
    const auto pointer = engine::primaryPointer(engine().input());
    if (!pointer)
        return;
    if (pointer->began()) {
        // Shown where the finger came down, not where the last one lifted.
        transform().setPosition({engine::screenToWorld(engine(), pointer->position), 1});
        show(true);
    } else if (pointer->ended()) {
        show(false);
    } else if (pointer->phase != engine::TouchPhase::Stationary ||
               engine().input().touchCount() == 0) {
        // A moved finger, or a held mouse button: follow it, one unit nearer the viewer.
        const engine::Vec2 world = engine::screenToWorld(engine(), pointer->position);
        transform().setPosition({world, 1});
    }
}

}  // namespace Halvo
