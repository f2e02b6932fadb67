/*
 * Holds the localisation keys in one fixed table and answers whether a given key is in it.
 * `Contains` reads the table through `All`, so the two cannot disagree, and a key added to the
 * list is found without another change. The table is filled on the first call of either function
 * and stays unchanged while the program runs. Nothing here splits a key at its slash: the
 * categories exist only as spelling and as the grouping of the lines.
 */
#include "game/ui/TermKeys.h"

namespace Halvo {

// Every term key the game asks the localisation for. A key the code starts to use goes here
// first; the tests then insist that every language table has a text for it.
const std::vector<std::string_view>& TermKeys::All() {
    // Built once, on the first call, and C++ guarantees that this initialisation is thread-safe.
    // The elements are views that own no characters, which works because string literals live as
    // long as the program; a view of a temporary std::string would dangle. Spelling counts
    // exactly, including case, spaces and punctuation: "Common/Best score" has a space,
    // "save/Kept" a lower-case category, and "Complete_x_stages_overall" a small x where its
    // neighbours have a capital. Evening out such a key makes it a different one, and `Contains`
    // no longer finds the old spelling.
    static const std::vector<std::string_view> keys = {
        "Common/quit confirm",
        "save/Kept",
        "rating/Store",
        "rating/Send",
        "rating/Comment",
        "rating/Question",
        "gdpr/Notice",
        "Common/Later",
        "Common/OK",
        "Common/Close",
        "Common/Best score",
        "Common/Game mode",
        "Common/Loading",
        "Common/Stage",
        "Common/Score",
        "Common/Yes",
        "Common/No",
        "Common/Continue",

        "gamemode/BasicStage",
        "gamemode/BasicSA",
        "gamemode/Classic8Stage",
        "gamemode/HoldStage",
        "gamemode/HoldSA",
        "gamemode/StormStage",
        "gamemode/StormSA",

        "general_ui/DailyChallengesCompletion",
        "general_ui/DailyChallengesNew",
        "general_ui/PayToPlayMode",
        "general_ui/PurchaseWithIapConfirm",
        "general_ui/Stage Bonus On Start",
        "general_ui/NotEnoughMoney",

        "keyword/Star_One",
        "keyword/Star_Many",
        "keyword/arcadeMode",
        "keyword/stageMode",
        "keyword/basicMode",
        "keyword/bonusJauge",
        "keyword/colorsMatched",
        "keyword/dangerZone",
        "keyword/safeZone",
        "keyword/element_One",
        "keyword/element_Many",
        "keyword/slowMotion",

        "achievements/Play_X_consecutives_day",
        "achievements/Complete_X_Daily_Challenges",
        "achievements/Unlock_X_Upgrades",
        "achievements/Play_X_minutes",
        "achievements/Play_X_hours",
        "achievements/Complete_x_stages_overall",
        "achievements/Match_X_Elements_in_one_game",
        "achievements/Match_X_Elements_in_Y_seconds",
        "achievements/Score_X_points_in_Y_seconds",

        "dailyobjectives/Score_X_points",
        "dailyobjectives/Play_X_minutes",
        "dailyobjectives/Match_any_quantity_of_Element_X_times",
        "dailyobjectives/Do_X_chains",
        "dailyobjectives/Match_X_Elements",
        "dailyobjectives/Match_X_Elements_within_Y_seconds",
        "dailyobjectives/Don_t_lose_a_life_for_X_seconds_above_Y_BPM",
        "dailyobjectives/Match_X_Elements_by_rotating_only_one_way",
        "dailyobjectives/Reach_Chains_Level_X",
        "dailyobjectives/Do_not_score_or_lose_life_as_X_Elements_appears",
        "dailyobjectives/Have_at_least_X_Elements_on_screen",
        "dailyobjectives/Match_a_color_X_times_consecutively",

        "rewards/reward_ComboJauge_help",
        "rewards/reward_ComboJauge_2_help",
        "rewards/reward_VoidLeak_title",
        "rewards/reward_VoidLeak_help",
        "rewards/reward_Determination_title",
        "rewards/reward_Determination_help",
        "rewards/reward_Stats_title",
        "rewards/reward_Stats_help",
        "rewards/reward_SuperNova_title",
        "rewards/reward_SuperNova_help",
        "rewards/reward_Focus_title",
        "rewards/reward_Focus_help",
        "rewards/reward_Focus_2_help",
        "rewards/reward_Control_title",
        "rewards/reward_Control_help",
        "rewards/reward_Monochrome_title",
        "rewards/reward_Monochrome_help",
        "rewards/reward_Just-in-time_title",
        "rewards/reward_Just-in-time_help",
        "rewards/reward_Expert_title",
        "rewards/reward_Expert_help",
        "rewards/reward_SecondBreath_title",
        "rewards/reward_SecondBreath_help",
        "rewards/reward_Guardian_title",
        "rewards/reward_Guardian_help",
        "rewards/reward_Prescience_title",
        "rewards/reward_Prescience_help",
        "rewards/reward_SlowMotion_title",
        "rewards/reward_SlowMotion_help",

        "stats/Stat_DistinctDayWhereGameLaunchedCount",
        "stats/Stat_ConsecutiveDayWhereGameLaunchedMax",
        "stats/Stat_Score",
        "stats/Stat_GameplayTime",
        "stats/Stat_GamesOverCount",
        "stats/Stat_DailyObjectiveCompleted",
        "stats/Stat_LivesLost",
        "stats/Stat_XpLevelUp",
        "stats/Stat_Chains",
        "stats/Stat_ChainLevel",
        "stats/Stat_BubblesMatchedAtOnce",
        "stats/Stat_BubbleMatchedAnyColor",
        "stats/Stat_MatchingCount",
        "stats/Stat_AverageScorePerMatchInAGame",
        "stats/Stat_Bpm",
        "stats/Stat_RotateTimeCw",
        "stats/Stat_RotateTimeCcw",
        "stats/Stat_RotateSwitchCount",
        "stats/Stat_ElementsOnBoardAtOnce",
        "stats/Stat_MatchingScoreCount",
        "stats/Stat_MatchingScoreMax",
        "stats/Stat_ElementsPlayed",
        "stats/Stat_SameColorConsecutiveMatches",
    };
    // Callers get the shared vector itself, not a copy, and const keeps them from adding keys at
    // run time.
    return keys;
}

// Compares whole keys, case included: "Common/Yes" is found, while "common/Yes", the bare category
// "Common/" and an empty key are not.
bool TermKeys::Contains(std::string_view key) {
    // A linear scan, so a miss costs a walk over the whole list. Copying each element is cheap, as
    // a string_view is just a pointer and a length.
    for (auto k : All()) {
        if (k == key)
            return true;
    }
    return false;
}

}  // namespace Halvo
