/*
 * Fixes the kind to maximum; the base class keeps the best and checks the id.
 */
#include "game/progression/TrackableFloatMax.h"

namespace Halvo {

TrackableFloatMax::TrackableFloatMax(int Id, std::string description, bool showToPlayer)
    : TrackableFloat(Id, TrackableFloatTypeEnum::MaxValue, std::move(description), showToPlayer) {}

}  // namespace Halvo
