/*
 * Sets the background each frame from the game clock alone; a camera assigned beforehand is kept
 * by start.
 */
#include "game/feedback/cameraBgColorCycling.h"

#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "game/feedback/PingPong.h"

namespace Halvo {

void cameraBgColorCycling::start() {
    // Our cameras always clear to their solid background colour.
    if (!thisCamera)
        thisCamera = gameObject().getComponent<engine::Camera>();
}

void cameraBgColorCycling::update() {
    // Written as !(duration > 0) so that a NaN duration is refused as well as zero or a negative
    // one, before the division below.
    if (!thisCamera || !(duration > 0))
        return;
    float t = static_cast<float>(engine().clock().time());
    thisCamera->backgroundColor = engine::lerp(color1, color2, PingPong(t, duration) / duration);
}

}  // namespace Halvo
