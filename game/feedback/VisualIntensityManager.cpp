/*
 * Stores a changed intensity before announcing it, so a listener reading currentValue already sees
 * the new one.
 */
#include "game/feedback/VisualIntensityManager.h"

namespace Halvo {

void VisualIntensityManager::visualIntensity(float intensityFactor) {
    if (intensityFactor == currentValue)
        return;
    currentValue = intensityFactor;
    VisualIntensityChange(intensityFactor);
}

}  // namespace Halvo
