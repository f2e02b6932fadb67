/*
 * Counts requests of positive length and, under HALVO_DEV_BUILD, logs them; no hardware is driven.
 */
#include "engine/audio/Vibration.h"

#include "engine/core/Log.h"

namespace engine {

void Vibration::vibrate(int milliseconds) {
    if (milliseconds <= 0)
        return;
    ++requests_;
#ifdef HALVO_DEV_BUILD
    Log::message("vibrate {} ms (no motor on this device)", milliseconds);
#endif
}

}  // namespace engine
