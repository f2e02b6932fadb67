/*
 * Builds a JSON text from constants and loop counters alone, with no clock or random source, so
 * that repeated measurements work on identical bytes. The two name tables supply the keys, and an
 * entry's position in its table sets its numbers; the ordered JSON type keeps keys as inserted.
 */
#include "bench/SaveDocument.h"

#include <nlohmann/json.hpp>

namespace bench {

namespace {
// Order matters: the first four get a last stage, and the final two stay locked.
const char* const kModes[] = {"BasicStage", "Classic8Stage", "HoldStage", "StormStage",
                              "BasicSA",    "Classic8SA",    "HoldSA",    "StormSA"};
const char* const kStatistics[] = {"DistinctDayWhereGameLaunchedCount",
                                   "ConsecutiveDayWhereGameLaunchedMax",
                                   "Score",
                                   "GameplayTime",
                                   "GamesOverCount",
                                   "DailyObjectiveCompleted",
                                   "LivesLost",
                                   "XpLevelUp",
                                   "RewardBought",
                                   "StagesCompleted",
                                   "Chains",
                                   "ChainLevel",
                                   "BubblesMatchedAtOnce",
                                   "BubbleMatchedAnyColor",
                                   "MatchingCount",
                                   "AverageScorePerMatchInAGame",
                                   "Bpm",
                                   "RotateTimeCw",
                                   "RotateTimeCcw",
                                   "RotateSwitchCount",
                                   "ElementsOnBoardAtOnce",
                                   "MatchingScoreCount",
                                   "MatchingScoreMax",
                                   "ElementsPlayed",
                                   "SameColorConsecutiveMatches"};
}  // namespace

std::string typicalSaveDocument() {
    nlohmann::ordered_json save;
    save["version"] = 3;
    save["xp"] = {{"level", 14}, {"points", 18250}, {"nextLevelAt", 21000}};
    save["coins"] = 1375;
    int n = 0;
    for (const char* mode : kModes) {
        ++n;
        // The first assignment turns the null "modes" value into an object. BasicStage, with n =
        // 1, gets 15 plays, a best score of 1877 and last stage 7.
        save["modes"][mode] = {{"unlocked", n < 7},
                               {"plays", 12 * n + 3},
                               {"bestScore", 1800 * n + 77},
                               {"lastStage", n < 5 ? 6 + n : 0},
                               {"lastStageProgress", 0.35 * n},
                               {"consecutiveLosses", n % 3},
                               {"league", n % 4}};
    }
    // Restarted so that the statistics' numbers do not shift when a mode is added.
    n = 0;
    for (const char* stat : kStatistics) {
        ++n;
        nlohmann::ordered_json days = nlohmann::ordered_json::array();
        // For n = 1 the days run from 13.5 to 27 in steps of 2.25. The total, 977.25, is set
        // separately and is not their sum.
        for (int d = 0; d < 7; ++d)
            days.push_back(n * 13.5 + d * 2.25);
        save["statistics"][stat] = {{"total", n * 977.25}, {"best", n * 41.0}, {"last7Days", days}};
    }
    // The first push turns the null "rewards" value into an array. Even-numbered rewards are
    // bought, odd ones are not.
    for (int r = 0; r < 12; ++r)
        save["rewards"].push_back(
            {{"id", "reward_" + std::to_string(r)}, {"bought", r % 2 == 0}, {"day", 19000 + r}});
    save["settings"] = {{"language", "en"},
                        {"sound", true},
                        {"vibration", false},
                        {"controls", "drag"},
                        {"colourBlindLooks", false}};
    // Without an indent argument the text is compact, on a single line.
    return save.dump();
}

}  // namespace bench
