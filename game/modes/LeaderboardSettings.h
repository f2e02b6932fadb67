#pragma once

#include <string>
#include <vector>

namespace Halvo {

/// How a mode's leaderboard is to be built: the set-up calls of the hybrid leaderboard with
/// their arguments, kept until the leaderboard itself is made from them. The configuring calls
/// chain like the leaderboard's own.
class LeaderboardSettings {
public:
    enum class Mode : int { offline = 0, hybrid = 1 };

    /// A leaderboard of `mode` bound to the social-service board `leaderboardId`.
    static LeaderboardSettings CreateHybridLeaderboard(Mode mode, std::string leaderboardId);

    /// Stores the filler generation options.
    LeaderboardSettings& SetFillerOptions(int randomKey, int fillerLowerScore,
                                          int fillerHigherScore, float fillerVariation,
                                          int fillerSnap = 1, float fillerSnapProbability = 0);
    /// Stores the league division. Throws std::invalid_argument (keeping the previous leagues)
    /// when there is no name or `roundTo` is below 1.
    LeaderboardSettings& CreateLeagues(std::vector<std::string> leagueNamesFromLowToHigh,
                                       int maxScore, int maxLines = 100, int roundTo = 1);

    Mode mode = Mode::hybrid;
    std::string leaderboardId;
    int randomKey = 0;
    int fillerLowerScore = 1;
    int fillerHigherScore = 1000;
    float fillerVariation = 0.03f;
    int fillerSnap = 1;
    float fillerSnapProbability = 0;
    std::vector<std::string> leagueNames;
    int maxScore = 0;
    int maxLines = 100;
    int roundTo = 1;
};

}  // namespace Halvo
