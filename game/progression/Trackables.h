#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/common/TermLookup.h"
#include "game/progression/DaySource.h"
#include "game/progression/TrackableFloatCumulative.h"
#include "game/progression/TrackableFloatMax.h"

namespace Halvo {

/// The root object's statistics: the 25 `Stat_` fields, the builder that makes them and the
/// small handlers the root wires to day, level and reward events. The root object derives from
/// (or holds) this class. The statistics live as long as it does.
class Trackables {
public:
    Trackables();
    virtual ~Trackables();
    Trackables(const Trackables&) = delete;
    Trackables& operator=(const Trackables&) = delete;

    /// Builds the catalogue in its fixed order, descriptions looked up through `term`. Throws
    /// (and leaves nothing half-built) when an id is already taken, e.g. when called twice.
    void InitTrackables(const TermLookup& term = {});

    /// Freezes every statistic exactly while the level is below StartTrackableFloatAtLevel.
    void CheckIfTrackableFloatShouldBeActive();
    /// The level-changed form; the argument is not used (the level still reads the old one).
    void CheckIfTrackableFloatShouldBeActive(int decoyValue);
    /// Day changed: one more distinct day of play.
    void GameLaunchCountAdd(int todayNumber);
    /// Day changed: feeds the day source's consecutive-day count.
    void RefreshConsecutiveDayMax(int todayNumber);
    /// Level changed: one more level-up.
    void XpLevelUpdAdd(int level);
    /// Reward bought: one more reward.
    void RewardBoughtAdd();

    /// Experience level below which statistics are frozen.
    int StartTrackableFloatAtLevel = 3;
    /// The player's experience level; while unset the player counts as level 1.
    std::function<int()> currentLevel;
    /// Where the consecutive-day count comes from; null uses a built-in source.
    DaySource* daySource = nullptr;

    TrackableFloatCumulative* Stat_DistinctDayWhereGameLaunchedCount = nullptr;
    TrackableFloatMax* Stat_ConsecutiveDayWhereGameLaunchedMax = nullptr;
    TrackableFloatCumulative* Stat_Score = nullptr;
    TrackableFloatCumulative* Stat_GameplayTime = nullptr;
    TrackableFloatCumulative* Stat_GamesOverCount = nullptr;
    TrackableFloatCumulative* Stat_DailyObjectiveCompleted = nullptr;
    TrackableFloatCumulative* Stat_LivesLost = nullptr;
    TrackableFloatCumulative* Stat_XpLevelUp = nullptr;
    TrackableFloatCumulative* Stat_RewardBought = nullptr;
    TrackableFloatCumulative* Stat_StagesCompleted = nullptr;
    TrackableFloatCumulative* Stat_Chains = nullptr;
    TrackableFloatMax* Stat_ChainLevel = nullptr;
    TrackableFloatMax* Stat_BubblesMatchedAtOnce = nullptr;
    TrackableFloatCumulative* Stat_BubbleMatchedAnyColor = nullptr;
    TrackableFloatCumulative* Stat_MatchingCount = nullptr;
    TrackableFloatMax* Stat_AverageScorePerMatchInAGame = nullptr;
    TrackableFloatMax* Stat_Bpm = nullptr;
    TrackableFloatCumulative* Stat_RotateTimeCw = nullptr;
    TrackableFloatCumulative* Stat_RotateTimeCcw = nullptr;
    TrackableFloatCumulative* Stat_RotateSwitchCount = nullptr;
    TrackableFloatMax* Stat_ElementsOnBoardAtOnce = nullptr;
    TrackableFloatCumulative* Stat_MatchingScoreCount = nullptr;
    TrackableFloatMax* Stat_MatchingScoreMax = nullptr;
    TrackableFloatCumulative* Stat_ElementsPlayed = nullptr;
    TrackableFloatMax* Stat_SameColorConsecutiveMatches = nullptr;

private:
    std::vector<std::unique_ptr<TrackableFloat>> owned_;
    DaySource defaultDays_;
};

}  // namespace Halvo
