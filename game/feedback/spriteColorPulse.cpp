/*
 * Blends the sprite's colour from the game clock. onEnable records the colour, update overwrites
 * it and onDisable writes the record back, so a colour set by other code during a pulse is lost.
 */
#include "game/feedback/spriteColorPulse.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "game/feedback/PingPong.h"

namespace Halvo {

void spriteColorPulse::awake() {
    thisRenderer = gameObject().getComponent<engine::SpriteRenderer>();
    if (thisRenderer)
        colorOriginal = thisRenderer->color;
}

void spriteColorPulse::setActiveComponent(bool toEnable) {
    if (toEnable != enabled())
        setEnabled(toEnable);
}

void spriteColorPulse::onEnable() {
    // Read again because the sprite may have been recoloured since awake; update blends from this
    // record, not from the already tinted colour.
    if (thisRenderer)
        colorOriginal = thisRenderer->color;
}

void spriteColorPulse::onDisable() {
    if (thisRenderer)
        thisRenderer->color = colorOriginal;
}

void spriteColorPulse::update() {
    if (!thisRenderer || !(duration > 0))
        return;
    float t = static_cast<float>(engine().clock().time());
    thisRenderer->color = engine::lerp(colorOriginal, colorPulse, PingPong(t, duration) / duration);
}

}  // namespace Halvo
