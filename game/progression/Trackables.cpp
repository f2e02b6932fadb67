#include "game/progression/Trackables.h"

#include <map>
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

// The term key of each statistic's description ("stats/Stat_Score"), by id.
const std::map<int, std::string>& statTerms() {
    static const std::map<int, std::string> terms = {
        {1, "stats/Stat_DistinctDayWhereGameLaunchedCount"},
        {2, "stats/Stat_ConsecutiveDayWhereGameLaunchedMax"},
        {3, "stats/Stat_Score"},
        {4, "stats/Stat_GameplayTime"},
        {5, "stats/Stat_GamesOverCount"},
        {6, "stats/Stat_DailyObjectiveCompleted"},
        {7, "stats/Stat_LivesLost"},
        {8, "stats/Stat_XpLevelUp"},
        {9, "stats/Stat_RewardBought"},
        {10, "stats/Stat_StagesCompleted"},
        {11, "stats/Stat_Chains"},
        {12, "stats/Stat_ChainLevel"},
        {101, "stats/Stat_BubblesMatchedAtOnce"},
        {102, "stats/Stat_BubbleMatchedAnyColor"},
        {103, "stats/Stat_MatchingCount"},
        {104, "stats/Stat_AverageScorePerMatchInAGame"},
        {105, "stats/Stat_Bpm"},
        {106, "stats/Stat_RotateTimeCw"},
        {107, "stats/Stat_RotateTimeCcw"},
        {108, "stats/Stat_RotateSwitchCount"},
        {109, "stats/Stat_ElementsOnBoardAtOnce"},
        {110, "stats/Stat_MatchingScoreCount"},
        {111, "stats/Stat_MatchingScoreMax"},
        {112, "stats/Stat_ElementsPlayed"},
        {113, "stats/Stat_SameColorConsecutiveMatches"},
    };
    return terms;
}

std::string statText(const TermLookup& term, int id) {
    auto it = statTerms().find(id);
    return it == statTerms().end() ? "???" : TermText(term, it->second);
}

}  // namespace

Trackables::Trackables() = default;
Trackables::~Trackables() = default;

void Trackables::RelabelTrackables(const TermLookup& term) {
    for (TrackableFloat* stat : TrackableFloat::thisSet()) {
        if (statTerms().count(stat->Id()))
            stat->description = statText(term, stat->Id());
    }
}

std::vector<std::string> Trackables::TermKeys() {
    std::vector<std::string> keys;
    for (const auto& [id, key] : statTerms())
        keys.push_back(key);
    return keys;
}

void Trackables::InitTrackables(const TermLookup& term) {
    using C = TrackableFloatCumulative;
    using M = TrackableFloatMax;
    // Built aside first: if an id clashes, the statistics made so far unregister on the way out.
    std::vector<std::unique_ptr<TrackableFloat>> made;
    auto t = [&term](int id) { return statText(term, id); };

    auto* distinctDays = make<C>(made, 1, t(1));
    auto* consecutiveDays = make<M>(made, 2, t(2));
    auto* score = make<C>(made, 3, t(3));
    auto* gameplayTime = make<C>(made, 4, t(4), true, true);
    auto* gamesOver = make<C>(made, 5, t(5));
    auto* dailyDone = make<C>(made, 6, t(6));
    auto* livesLost = make<C>(made, 7, t(7));
    auto* levelUps = make<C>(made, 8, t(8));
    auto* rewards = make<C>(made, 9, t(9));
    auto* stages = make<C>(made, 10, t(10));
    auto* chains = make<C>(made, 11, t(11), true);
    auto* chainLevel = make<M>(made, 12, t(12), true);
    auto* atOnce = make<M>(made, 101, t(101));
    auto* anyColor = make<C>(made, 102, t(102));
    auto* matching = make<C>(made, 103, t(103));
    auto* average = make<M>(made, 104, t(104));
    // The average starts just above zero until a save replaces today and overall.
    average->Input(0.01f);
    auto* bpm = make<M>(made, 105, t(105), true);
    auto* cw = make<C>(made, 106, t(106), false, true);
    auto* ccw = make<C>(made, 107, t(107), false, true);
    auto* switches = make<C>(made, 108, t(108));
    auto* onBoard = make<M>(made, 109, t(109), true);
    auto* scoreCount = make<C>(made, 110, t(110));
    auto* scoreMax = make<M>(made, 111, t(111));
    auto* played = make<C>(made, 112, t(112), true);
    auto* sameColor = make<M>(made, 113, t(113), true);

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
