/*
 * Stores a number together with the game time of its last setting, read from the current engine's
 * clock.
 */
#include "game/match/TimedFloat.h"

#include "engine/scene/Engine.h"

namespace Halvo {

float TimedFloat::now() {
    engine::Engine* e = engine::Engine::current();
    return e ? static_cast<float>(e->clock().time()) : 0.0f;
}

TimedFloat::TimedFloat(float v) : value(v), elapsedtime(now()) {}

void TimedFloat::Value(float v) {
    value = v;
    elapsedtime = now();
}

}  // namespace Halvo
