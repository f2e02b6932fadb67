#pragma once

#include <cstdlib>

namespace halvo::app {

/// A flying element's landing with the dock turned to one angle.
struct SpotLanding {
    float worth = 0;
    float seconds = 0;  ///< game seconds until the flying element gets there
};

/// What a flying element ends up with while the dock turns `steps` equal steps (negative:
/// clockwise) at `secondsPerStep`, starting after `delay` game seconds. `spotAt(j)` is the landing
/// with the dock turned j steps on. As the dock turns, every spot it carries through the flying
/// element's path may catch the flying element on its way: the first one the flying element reaches
/// before it has passed is where it lands, and only a clear path gets it to the last one.
template <class SpotAt>
SpotLanding sweepOutcome(const SpotAt& spotAt, int steps, float delay, float secondsPerStep) {
    const int way = steps < 0 ? -1 : 1;
    for (int j = 0; j != steps; j += way) {
        const SpotLanding spot = spotAt(j);
        // The dock reaches step j at this time and leaves it one step later.
        const float passes = delay + static_cast<float>(std::abs(j) + 1) * secondsPerStep;
        if (spot.seconds <= passes)
            return spot;
    }
    return spotAt(steps);
}

}  // namespace halvo::app
