#include "app/runner/IdleAim.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/runner/LandingPrediction.h"
#include "app/runner/LandingValue.h"
#include "app/runner/TurnSweep.h"

namespace halvo::app {
namespace {

constexpr int kSlots = 120;
constexpr float kStep = 360.0f / kSlots;
constexpr float kSpawnDistance = 5;
// Turning between flying elements costs little but time: only ties go to the smaller turn.
constexpr float kCostPerDegree = 0.05f;
// The late correction looked at once a flying element shows, each way.
constexpr int kMostCorrectionSteps = 30;

int wrapped(int j) {
    return ((j % kSlots) + kSlots) % kSlots;
}

// The landing of a flying element of `colour` coming straight at the centre from world angle slot
// s, with the dock as it is now, for every slot.
std::vector<SpotLanding> landingsRound(const BoardSnapshot& board, const FlyerOutlook& outlook,
                                       int colour) {
    std::vector<SpotLanding> spots(kSlots, SpotLanding{kDangerousLanding, 0});
    Flyer f;
    f.colour = colour;
    f.value = outlook.value;
    f.radius = outlook.radius;
    for (int s = 0; s < kSlots; ++s) {
        const engine::Vec2 from = engine::Vec2{1, 0}.rotated(static_cast<float>(s) * kStep);
        f.position = board.centre + from * kSpawnDistance;
        f.velocity = from * -outlook.speed;
        if (const auto landing = predictLanding(board, f, 0))
            spots[static_cast<std::size_t>(s)] = {landingValue(board, f, *landing),
                                                  landing->travel / outlook.speed};
    }
    return spots;
}

// For a flying element whose path meets slot a of the dock as it is now, the best landing a late
// correction can give it, for every a. Turning the dock j steps counter-clockwise brings
// the spot now at slot a - j into that path.
std::vector<float> bestCorrections(const std::vector<SpotLanding>& spots, const TurnReach& reach,
                                   float reaction) {
    const float secondsPerStep = kStep / std::max(reach.degreesPerGameSecond, 1e-3f);
    StepRange range = stepRange(reach, kSlots);
    range.first = std::max(range.first, -kMostCorrectionSteps);
    range.last = std::min(range.last, kMostCorrectionSteps);
    std::vector<float> best(kSlots);
    for (int a = 0; a < kSlots; ++a) {
        const auto spotAt = [&spots, a](int j) {
            return spots[static_cast<std::size_t>(wrapped(a - j))];
        };
        float most = -std::numeric_limits<float>::infinity();
        for (int n = range.first; n <= range.last; ++n)
            if (n == 0 || std::fabs(static_cast<float>(n) * kStep) >= reach.smallestTurn)
                most = std::max(most, sweepOutcome(spotAt, n, reaction, secondsPerStep).worth);
        best[static_cast<std::size_t>(a)] = most;
    }
    return best;
}

}  // namespace

float idleTurn(const BoardSnapshot& board, const FlyerOutlook& outlook, const TurnReach& reach) {
    if (outlook.colours.empty() || outlook.directions.empty())
        return 0;
    std::vector<std::vector<float>> best;
    for (int c : outlook.colours)
        best.push_back(bestCorrections(landingsRound(board, outlook, c), reach, outlook.reaction));
    std::vector<int> from;
    for (float d : outlook.directions)
        from.push_back(static_cast<int>(std::lround(d / kStep)));
    const StepRange range = stepRange(reach, kSlots);
    float bestTurn = 0;
    float bestScore = -std::numeric_limits<float>::infinity();
    for (int t = range.first; t <= range.last; ++t) {
        const float turn = static_cast<float>(t) * kStep;
        if (t != 0 && std::fabs(turn) < reach.smallestTurn)
            continue;
        // With the dock turned t steps, a flying element from slot d meets the spot now at d - t.
        float sum = 0;
        for (int d : from)
            for (const auto& b : best)
                sum += b[static_cast<std::size_t>(wrapped(d - t))];
        const float score =
            sum / static_cast<float>(from.size() * best.size()) - kCostPerDegree * std::fabs(turn);
        if (score > bestScore) {
            bestScore = score;
            bestTurn = turn;
        }
    }
    return bestTurn;
}

}  // namespace halvo::app
