/*
 * Fixes the kind to cumulative, so the base class counts growth only; an id already taken makes
 * construction throw.
 */
#include "game/progression/TrackableFloatCumulative.h"

namespace Halvo {

TrackableFloatCumulative::TrackableFloatCumulative(int Id, std::string description,
                                                   bool showToPlayer)
    : TrackableFloat(Id, TrackableFloatTypeEnum::Cumulative, std::move(description), showToPlayer) {
}

}  // namespace Halvo
