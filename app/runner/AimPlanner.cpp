#include "app/runner/AimPlanner.h"

#include <cmath>
#include <limits>
#include <vector>

#include "app/runner/LandingPrediction.h"
#include "app/runner/LandingValue.h"
#include "app/runner/TurnSweep.h"

namespace halvo::app {
namespace {

constexpr int kSpots = 120;
constexpr float kStep = 360.0f / kSpots;
constexpr float kCostPerDegree = 0.3f;
// Worth more than the cost of a 130-degree turn (39), so a new spot must be clearly better to pull
// the aim away.
constexpr float kStayBonus = 40;
constexpr float kStayAngle = 6;

// The second modulo is for negative steps, whose remainder is negative in C++: -1 becomes 119.
int wrapped(int j) {
    return ((j % kSpots) + kSpots) % kSpots;
}

// The flying element's landing for every turn of the dock, one spot per step. Each spot's worth is
// blended with its neighbours': the push onto the board and the neighbours' joints move a
// flying element a few degrees from the spot aimed at.
std::vector<SpotLanding> landingsByTurn(const BoardSnapshot& board, const Flyer& flyer) {
    std::vector<SpotLanding> raw(kSpots);
    for (int j = 0; j < kSpots; ++j) {
        const auto landing = predictLanding(board, flyer, static_cast<float>(j) * kStep);
        raw[static_cast<std::size_t>(j)] = landing
                                               ? SpotLanding{landingValue(board, flyer, *landing),
                                                             flightSeconds(flyer, landing->travel)}
                                               : SpotLanding{kDangerousLanding, 0};
    }
    // Neighbours are read from `raw`, so values already blended do not feed into the next. Only
    // the worth is blended; the flight time stays that of the spot itself.
    std::vector<SpotLanding> blended(raw);
    for (int j = 0; j < kSpots; ++j)
        blended[static_cast<std::size_t>(j)].worth =
            0.5f * raw[static_cast<std::size_t>(j)].worth +
            0.25f * (raw[static_cast<std::size_t>(wrapped(j - 1))].worth +
                     raw[static_cast<std::size_t>(wrapped(j + 1))].worth);
    return blended;
}

}  // namespace

// From 350 to 10 the remainder is -340, which becomes 20. A half turn comes out as 180, not -180.
float shortestTurn(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180)
        d -= 360;
    if (d <= -180)
        d += 360;
    return d;
}

float inReach(float turn, int direction) {
    const float t = std::fmod(turn, 360.0f);
    if (direction > 0)
        return t < 0 ? t + 360 : t;
    if (direction < 0)
        return t > 0 ? t - 360 : t;
    return shortestTurn(0, t);
}

StepRange stepRange(const TurnReach& reach, int spots) {
    if (reach.direction > 0)
        return {0, spots - 1};
    if (reach.direction < 0)
        return {-(spots - 1), 0};
    // With 120 spots this is -60 to 60; both ends reach the same spot, by opposite ways.
    return {-spots / 2, spots / 2};
}

Aim chooseAim(const BoardSnapshot& board, const Flyer& flyer, const TurnReach& reach,
              std::optional<float> previousTarget) {
    const std::vector<SpotLanding> spots = landingsByTurn(board, flyer);
    const auto spotAt = [&spots](int j) { return spots[static_cast<std::size_t>(wrapped(j))]; };
    const float secondsPerStep = kStep / std::max(reach.degreesPerGameSecond, 1e-3f);
    const StepRange range = stepRange(reach, kSpots);
    Aim best{0, -std::numeric_limits<float>::infinity()};
    float bestScore = best.value;
    for (int n = range.first; n <= range.last; ++n) {
        const float turn = static_cast<float>(n) * kStep;
        // Staying put needs no press, so step 0 is exempt from the smallest turn and there is a
        // candidate whatever the reach.
        if (n != 0 && std::fabs(turn) < reach.smallestTurn)
            continue;
        const float value = sweepOutcome(spotAt, n, reach.delay, secondsPerStep).worth;
        float score = value - kCostPerDegree * std::fabs(turn);
        if (previousTarget &&
            std::fabs(shortestTurn(*previousTarget, board.dockAngle + turn)) < kStayAngle)
            score += kStayBonus;
        if (score > bestScore) {
            bestScore = score;
            // The value handed back leaves out the turn cost and the stay bonus, which serve only
            // to rank the turns.
            best = {turn, value};
        }
    }
    return best;
}

}  // namespace halvo::app
