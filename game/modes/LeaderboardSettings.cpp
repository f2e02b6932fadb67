/*
 * Records how a leaderboard is to be built, without building it. The factory returns a value with
 * the defaults in place, and the configuring calls overwrite their group of fields and return the
 * same object so that they chain.
 */
#include "game/modes/LeaderboardSettings.h"

#include <stdexcept>

namespace Halvo {

LeaderboardSettings LeaderboardSettings::CreateHybridLeaderboard(Mode mode,
                                                                 std::string leaderboardId) {
    LeaderboardSettings s;
    s.mode = mode;
    s.leaderboardId = std::move(leaderboardId);
    return s;
}

// Stores the values unchecked; calling it again replaces all six.
LeaderboardSettings& LeaderboardSettings::SetFillerOptions(int randomKey_, int fillerLowerScore_,
                                                           int fillerHigherScore_,
                                                           float fillerVariation_, int fillerSnap_,
                                                           float fillerSnapProbability_) {
    randomKey = randomKey_;
    fillerLowerScore = fillerLowerScore_;
    fillerHigherScore = fillerHigherScore_;
    fillerVariation = fillerVariation_;
    fillerSnap = fillerSnap_;
    fillerSnapProbability = fillerSnapProbability_;
    return *this;
}

LeaderboardSettings& LeaderboardSettings::CreateLeagues(
    std::vector<std::string> leagueNamesFromLowToHigh, int maxScore_, int maxLines_, int roundTo_) {
    // Both checks run before the first assignment, so a rejected call leaves the earlier league
    // division whole. A rounding step of 1 is the smallest accepted; 0 and negative values throw.
    if (leagueNamesFromLowToHigh.empty())
        throw std::invalid_argument("A leaderboard needs at least one league name");
    if (roundTo_ < 1)
        throw std::invalid_argument("League width rounding must be at least 1");
    leagueNames = std::move(leagueNamesFromLowToHigh);
    maxScore = maxScore_;
    maxLines = maxLines_;
    roundTo = roundTo_;
    return *this;
}

}  // namespace Halvo
