/*
 * Recovers one length factor and a turn from toCanvas; unequal scales combine geometrically, 2 and
 * 8 giving 4.
 */
#include "engine/ui/UiDrawContext.h"

#include <cmath>

namespace engine {

float UiDrawContext::lengthScale() const {
    return std::sqrt(std::abs(toCanvas.a * toCanvas.d - toCanvas.b * toCanvas.c));
}

float UiDrawContext::rotation() const {
    return std::atan2(toCanvas.b, toCanvas.a) * kRad2Deg;
}

}  // namespace engine
