#pragma once

#include "engine/scene/Engine.h"

namespace Halvo {

/// The service of type T registered in the running engine, or null when there is no engine or
/// nothing of that type is registered. Every outward service of the game is reached this way;
/// tests register doubles with Engine::setService before they start what they test.
template <typename T>
T* Service() {
    engine::Engine* engine = engine::Engine::current();
    return engine ? engine->service<T>() : nullptr;
}

}  // namespace Halvo
