// The content of the objective catalogue: the two daily pools and the achievements.
#include "game/progression/ObjectiveCatalogue.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/Localization.h"
#include "game/persistence/GameConfig.h"
#include "game/progression/Achievement.h"
#include "game/progression/DailyObjective.h"
#include "game/progression/Trackables.h"

namespace Halvo {

namespace {

using TT = Objective::TriggerType;
using TV = Objective::TriggerValue;
using TC = Objective::TriggerCondition;
using E = GameModesEnum;

// Owns the whole catalogue; the registries only refer to these objects, so emptying the two
// vectors is what ends their life.
struct Built {
    std::vector<std::unique_ptr<DailyObjective>> daily;
    std::vector<std::unique_ptr<Achievement>> achievements;
};

Built& built() {
    // The registries that the built objects leave when destroyed are made first, so that at
    // exit they are destroyed after the catalogue.
    static Built b = [] {
        (void)Objective::thisSet();
        (void)Achievement::thisSet();
        // Each type has its own pool and active list, so all of them have to be touched here.
        for (DailyObjectiveType t : DailyObjective::typeList) {
            (void)DailyObjective::PoolList(t);
            (void)DailyObjective::ActiveList(t);
        }
        // Starts empty; InitObjectives moves the content in later.
        return Built{};
    }();
    return b;
}

// One goal: a ToDo trigger with >=, as every catalogue objective has.
using Describe = std::function<std::string(const TermLookup&)>;

// One goal: a ToDo trigger with >=, as every catalogue objective has. Its description is
// written through `term` now and again after each change of language.
std::unique_ptr<Objective> goal(const Describe& describe, const TermLookup& term,
                                TrackableFloat& stat, TV value, int target, int timeFrame = 0) {
    auto o = Objective::Create();
    o->AddDescription(describe(term))
        .AddTrigger(TT::ToDo, stat, value, TC::GreaterThanOrEquals, target, timeFrame);
    o->describe = describe;
    return o;
}

class DailyMaker {
public:
    DailyMaker(std::vector<std::unique_ptr<DailyObjective>>& made, const TermLookup& term)
        : made_(made), term_(term) {}

    // The description of the daily objective `name` with its values {X} and {Y}.
    static Describe text(const std::string& name, int x, std::optional<int> y = std::nullopt) {
        return [name, x, y](const TermLookup& term) {
            std::map<std::string, std::string, std::less<>> args{{"X", std::to_string(x)}};
            if (y)
                args["Y"] = std::to_string(*y);
            return TermFillNamed(term, "dailyobjectives/" + name, args);
        };
    }
    std::unique_ptr<Objective> goal(const Describe& describe, TrackableFloat& stat, TV value,
                                    int target, int timeFrame = 0) const {
        return Halvo::goal(describe, term_, stat, value, target, timeFrame);
    }
    void cumulative(const std::string& name, int x, TrackableFloat& stat, int target) {
        made_.push_back(
            DailyObjective::CumulativeCreate(goal(text(name, x), stat, TV::today, target)));
    }
    Objective& challenge(std::unique_ptr<Objective> o,
                         std::optional<std::vector<GameModesEnum>> modes = std::nullopt,
                         bool blacklist = false) {
        Objective& ref = *o;
        made_.push_back(DailyObjective::ChallengeCreate(std::move(o), std::move(modes), blacklist));
        return ref;
    }

private:
    std::vector<std::unique_ptr<DailyObjective>>& made_;
    const TermLookup& term_;
};

void makeDaily(std::vector<std::unique_ptr<DailyObjective>>& made, Trackables& s,
               const TermLookup& term) {
    DailyMaker m(made, term);
    m.cumulative("Score_X_points", 1000, *s.Stat_Score, 1000);
    m.cumulative("Play_X_minutes", 8, *s.Stat_GameplayTime, 480);
    m.cumulative("Match_any_quantity_of_Element_X_times", 50, *s.Stat_MatchingCount, 50);
    m.cumulative("Do_X_chains", 25, *s.Stat_Chains, 25);
    m.cumulative("Match_X_Elements", 300, *s.Stat_BubbleMatchedAnyColor, 300);

    m.challenge(m.goal(m.text("Match_X_Elements_within_Y_seconds", 10, 5),
                       *s.Stat_BubbleMatchedAnyColor, TV::timeFrame, 10, 5));
    m.challenge(m.goal(m.text("Don_t_lose_a_life_for_X_seconds_above_Y_BPM", 20, 90), *s.Stat_Bpm,
                       TV::timeFrame, 90, 20),
                std::vector<E>{E::BasicSA})
        .AddResetOnChangeTrigger(*s.Stat_LivesLost);
    m.challenge(m.goal(m.text("Match_X_Elements_by_rotating_only_one_way", 25),
                       *s.Stat_BubbleMatchedAnyColor, TV::currentGame, 25),
                std::vector<E>{E::HoldSA, E::HoldStage}, true)
        .AddResetOnChangeTrigger(*s.Stat_RotateSwitchCount);
    m.challenge(m.goal(m.text("Reach_Chains_Level_X", 4), *s.Stat_ChainLevel, TV::currentGame, 4));
    m.challenge(m.goal(m.text("Do_not_score_or_lose_life_as_X_Elements_appears", 30),
                       *s.Stat_ElementsPlayed, TV::currentGame, 30),
                std::vector<E>{E::StormSA, E::StormStage}, true)
        .AddResetOnChangeTrigger(*s.Stat_Score)
        .AddResetOnChangeTrigger(*s.Stat_LivesLost);
    m.challenge(m.goal(m.text("Have_at_least_X_Elements_on_screen", 30),
                       *s.Stat_ElementsOnBoardAtOnce, TV::currentGame, 30),
                std::vector<E>{E::StormSA, E::StormStage}, true);
    m.challenge(m.goal(m.text("Match_a_color_X_times_consecutively", 3),
                       *s.Stat_SameColorConsecutiveMatches, TV::currentGame, 3));
}

// One achievement as data. The id names a series and the rank a step in it, and the pair must be
// unique because lookups use both.
struct AchievementRow {
    int id;
    int rank;
    const char* term;
    // Values for the positional places of the term, kept as text and apart from the target. When
    // empty, the term is used as it stands.
    std::vector<std::string> args;
    // Borrowed from the Trackables given to achievementRows; makeAchievements dereferences it, so
    // it must not be null.
    TrackableFloat* stat;
    TV value;
    // In the unit of the statistic, not of the text: "10" minutes is 600.
    int target;
    // Seconds for the rows measured over a time frame, 0 for the others.
    int timeFrame;
    int points;
};

std::vector<AchievementRow> achievementRows(Trackables& s) {
    const char* days = "achievements/Complete_X_Daily_Challenges";
    const char* upgrades = "achievements/Unlock_X_Upgrades";
    const char* stages = "achievements/Complete_x_stages_overall";
    const char* inGame = "achievements/Match_X_Elements_in_one_game";
    return {
        {1,
         1,
         "achievements/Play_X_consecutives_day",
         {"5"},
         s.Stat_ConsecutiveDayWhereGameLaunchedMax,
         TV::overall,
         5,
         0,
         25},
        {2, 1, days, {"10"}, s.Stat_DailyObjectiveCompleted, TV::overall, 10, 0, 5},
        {2, 2, days, {"25"}, s.Stat_DailyObjectiveCompleted, TV::overall, 25, 0, 10},
        {2, 3, days, {"100"}, s.Stat_DailyObjectiveCompleted, TV::overall, 100, 0, 50},
        {3, 1, upgrades, {"10"}, s.Stat_RewardBought, TV::overall, 10, 0, 5},
        {3, 2, upgrades, {"20"}, s.Stat_RewardBought, TV::overall, 20, 0, 10},
        {3, 3, upgrades, {"30"}, s.Stat_RewardBought, TV::overall, 30, 0, 20},
        {4, 1, "achievements/Play_X_minutes", {"10"}, s.Stat_GameplayTime, TV::overall, 600, 0, 5},
        {4, 2, "achievements/Play_X_minutes", {"20"}, s.Stat_GameplayTime, TV::overall, 1200, 0, 5},
        {4, 3, "achievements/Play_X_hours", {"1"}, s.Stat_GameplayTime, TV::overall, 3600, 0, 10},
        {4, 4, "achievements/Play_X_hours", {"5"}, s.Stat_GameplayTime, TV::overall, 18000, 0, 20},
        {4, 5, "achievements/Play_X_hours", {"20"}, s.Stat_GameplayTime, TV::overall, 72000, 0, 30},
        {5, 1, stages, {"20"}, s.Stat_StagesCompleted, TV::overall, 20, 0, 15},
        {5, 2, stages, {"50"}, s.Stat_StagesCompleted, TV::overall, 50, 0, 30},
        {5, 3, stages, {"100"}, s.Stat_StagesCompleted, TV::overall, 100, 0, 50},
        {5, 4, stages, {"200"}, s.Stat_StagesCompleted, TV::overall, 200, 0, 80},
        {101, 1, inGame, {"50"}, s.Stat_BubbleMatchedAnyColor, TV::currentGame, 50, 0, 15},
        {101, 2, inGame, {"100"}, s.Stat_BubbleMatchedAnyColor, TV::currentGame, 100, 0, 25},
        {101, 3, inGame, {"150"}, s.Stat_BubbleMatchedAnyColor, TV::currentGame, 150, 0, 50},
        {102,
         1,
         "achievements/Match_X_Elements_in_Y_seconds",
         {"20", "10"},
         s.Stat_BubbleMatchedAnyColor,
         TV::timeFrame,
         20,
         10,
         15},
        {103,
         1,
         "achievements/Score_X_points_in_Y_seconds",
         {"50", "15"},
         s.Stat_Score,
         TV::timeFrame,
         50,
         15,
         25},
    };
}

void makeAchievements(std::vector<std::unique_ptr<Achievement>>& made, Trackables& s,
                      const TermLookup& term) {
    const auto& ids = GameConfig::Current().achievementIds;
    for (const AchievementRow& row : achievementRows(s)) {
        const Describe describe = [key = std::string(row.term),
                                   args = row.args](const TermLookup& lookup) {
            return TermFill(lookup, key, args);
        };
        auto a = Achievement::Create(
            row.id, row.rank, row.points,
            goal(describe, term, *row.stat, row.value, row.target, row.timeFrame));
        const auto id = ids.find(std::to_string(row.id) + "_" + std::to_string(row.rank));
        if (id != ids.end())
            a->setGooglePlayAchievement(id->second);
        made.push_back(std::move(a));
    }
}

}  // namespace

// Destroys every objective, which also ends its subscriptions to the statistics. Pointers to
// achievements kept elsewhere are dead after this, which is why the achievements list keeps ids
// and ranks across its waits.
void ClearObjectives() {
    built().achievements.clear();
    built().daily.clear();
    // The flag describes the daily objectives just destroyed, so it must not carry over to the
    // next ones.
    DailyObjective::globalCompleted = false;
}

void RelabelObjectives(const TermLookup& term) {
    for (const auto& daily : built().daily) {
        if (daily->objective && daily->objective->describe)
            daily->objective->description = daily->objective->describe(term);
    }
    for (const auto& achievement : built().achievements) {
        if (achievement->objective && achievement->objective->describe)
            achievement->objective->description = achievement->objective->describe(term);
    }
}

void InitObjectives(Trackables& stats, const TermLookup& term) {
    // Tested before anything is cleared, so a call made too early throws and leaves the current
    // catalogue as it was.
    if (!stats.Stat_SameColorConsecutiveMatches)
        throw std::logic_error("InitObjectives needs the statistics: InitTrackables comes first");
    // The old objects go first; otherwise two achievements with the same id and rank would be
    // registered while the new ones are made.
    ClearObjectives();
    // Filled apart from the shared catalogue: if making an objective throws, the partial content
    // is destroyed with this local and the catalogue stays empty.
    Built made;
    makeDaily(made.daily, stats, term);
    makeAchievements(made.achievements, stats, term);
    // Moving the vectors hands over the pointers, so the objects keep the addresses under which
    // they registered.
    built() = std::move(made);
    // Announced last, once the complete set is in place.
    Achievement::AchievementsChanged();
}

}  // namespace Halvo
