/*
 * Creates the game's fixed set of statistics and feeds those that come from days, level-ups and
 * bought rewards. InitTrackables must run first: it builds the statistics, stores typed pointers
 * to them in the members and hands ownership to owned_. The small event methods then use those
 * pointers and do nothing while one is null. The activity check sets a flag shared by all
 * statistics, so while the level is too low, events still arrive but are not counted.
 */
#include "game/progression/Trackables.h"

#include <string>

namespace Halvo {

namespace {

// Makes one statistic into `owned` and returns it typed; flags as the catalogue wants them.
template <typename T>
T* make(std::vector<std::unique_ptr<TrackableFloat>>& owned, int id, std::string description,
        bool shown = false, bool time = false) {
    auto stat = std::make_unique<T>(id, std::move(description), shown);
    stat->isTime = time;
    // The raw pointer is taken before the move and stays valid after it, since only ownership
    // changes hands.
    T* typed = stat.get();
    owned.push_back(std::move(stat));
    return typed;
}

}  // namespace

Trackables::Trackables() = default;
Trackables::~Trackables() = default;

// A second call while the first set still exists throws on id 1, before a member is changed.
void Trackables::InitTrackables(const TermLookup& term) {
    using C = TrackableFloatCumulative;
    using M = TrackableFloatMax;
    // Built aside first: if an id clashes, the statistics made so far unregister on the way out.
    std::vector<std::unique_ptr<TrackableFloat>> made;
    auto t = [&term](const char* name) { return TermText(term, std::string("stats/") + name); };

    // The ids link saved figures and the lists in the stats reward to these objects, so
    // renumbering one here would cut it off from both.
    auto* distinctDays = make<C>(made, 1, t("Stat_DistinctDayWhereGameLaunchedCount"));
    auto* consecutiveDays = make<M>(made, 2, t("Stat_ConsecutiveDayWhereGameLaunchedMax"));
    auto* score = make<C>(made, 3, t("Stat_Score"));
    auto* gameplayTime = make<C>(made, 4, t("Stat_GameplayTime"), true, true);
    auto* gamesOver = make<C>(made, 5, t("Stat_GamesOverCount"));
    auto* dailyDone = make<C>(made, 6, t("Stat_DailyObjectiveCompleted"));
    auto* livesLost = make<C>(made, 7, t("Stat_LivesLost"));
    auto* levelUps = make<C>(made, 8, t("Stat_XpLevelUp"));
    auto* rewards = make<C>(made, 9, "Rewards Unlocked");
    auto* stages = make<C>(made, 10, "Stages Completed");
    auto* chains = make<C>(made, 11, t("Stat_Chains"), true);
    auto* chainLevel = make<M>(made, 12, t("Stat_ChainLevel"), true);
    auto* atOnce = make<M>(made, 101, t("Stat_BubblesMatchedAtOnce"));
    auto* anyColor = make<C>(made, 102, t("Stat_BubbleMatchedAnyColor"));
    auto* matching = make<C>(made, 103, t("Stat_MatchingCount"));
    auto* average = make<M>(made, 104, t("Stat_AverageScorePerMatchInAGame"));
    // The average starts just above zero until a save replaces today and overall.
    average->Input(0.01f);
    auto* bpm = make<M>(made, 105, t("Stat_Bpm"), true);
    auto* cw = make<C>(made, 106, t("Stat_RotateTimeCw"), false, true);
    auto* ccw = make<C>(made, 107, t("Stat_RotateTimeCcw"), false, true);
    auto* switches = make<C>(made, 108, t("Stat_RotateSwitchCount"));
    auto* onBoard = make<M>(made, 109, t("Stat_ElementsOnBoardAtOnce"), true);
    auto* scoreCount = make<C>(made, 110, t("Stat_MatchingScoreCount"));
    auto* scoreMax = make<M>(made, 111, t("Stat_MatchingScoreMax"));
    auto* played = make<C>(made, 112, t("Stat_ElementsPlayed"), true);
    auto* sameColor = make<M>(made, 113, t("Stat_SameColorConsecutiveMatches"), true);

    // Members are set only now that every make has succeeded, so a clash above leaves them as they
    // were.
    Stat_DistinctDayWhereGameLaunchedCount = distinctDays;
    Stat_ConsecutiveDayWhereGameLaunchedMax = consecutiveDays;
    Stat_Score = score;
    Stat_GameplayTime = gameplayTime;
    Stat_GamesOverCount = gamesOver;
    Stat_DailyObjectiveCompleted = dailyDone;
    Stat_LivesLost = livesLost;
    Stat_XpLevelUp = levelUps;
    Stat_RewardBought = rewards;
    Stat_StagesCompleted = stages;
    Stat_Chains = chains;
    Stat_ChainLevel = chainLevel;
    Stat_BubblesMatchedAtOnce = atOnce;
    Stat_BubbleMatchedAnyColor = anyColor;
    Stat_MatchingCount = matching;
    Stat_AverageScorePerMatchInAGame = average;
    Stat_Bpm = bpm;
    Stat_RotateTimeCw = cw;
    Stat_RotateTimeCcw = ccw;
    Stat_RotateSwitchCount = switches;
    Stat_ElementsOnBoardAtOnce = onBoard;
    Stat_MatchingScoreCount = scoreCount;
    Stat_MatchingScoreMax = scoreMax;
    Stat_ElementsPlayed = played;
    Stat_SameColorConsecutiveMatches = sameColor;
    for (auto& s : made)
        owned_.push_back(std::move(s));
}

void Trackables::CheckIfTrackableFloatShouldBeActive() {
    // Without a level callback the player counts as level 1. Reaching StartTrackableFloatAtLevel
    // exactly is enough to switch counting on.
    const int level = currentLevel ? currentLevel() : 1;
    TrackableFloat::ignoreMode = level < StartTrackableFloatAtLevel;
}

// The argument is not used: the level is read afresh through currentLevel, which must already
// return the new one.
void Trackables::CheckIfTrackableFloatShouldBeActive(int /*decoyValue*/) {
    CheckIfTrackableFloatShouldBeActive();
}

void Trackables::GameLaunchCountAdd(int /*todayNumber*/) {
    if (Stat_DistinctDayWhereGameLaunchedCount)
        Stat_DistinctDayWhereGameLaunchedCount->Add(1);
}

void Trackables::RefreshConsecutiveDayMax(int /*todayNumber*/) {
    // The streak itself comes from the day source; after a streak of 5, an input of 1 leaves the
    // best at 5.
    const DaySource& days = daySource ? *daySource : defaultDays_;
    if (Stat_ConsecutiveDayWhereGameLaunchedMax)
        Stat_ConsecutiveDayWhereGameLaunchedMax->Input(days.CurrentConsecutiveDayCount());
}

// Run the activity check first if the level-up that reaches the threshold is to count.
void Trackables::XpLevelUpdAdd(int /*level*/) {
    if (Stat_XpLevelUp)
        Stat_XpLevelUp->Add(1);
}

void Trackables::RewardBoughtAdd() {
    if (Stat_RewardBought)
        Stat_RewardBought->Add(1);
}

}  // namespace Halvo
