#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/modes/GameModesEnum.h"
#include "game/progression/Objective.h"

namespace Halvo {

enum class DailyObjectiveType : int { Cumulative = 0, Challenge = 1 };

/// One of the day's three goals: a cumulative total for the day or a challenge within one
/// game (some only in certain modes). Each lives in its type's pool for as long as it exists;
/// the day's draw picks pool entries deterministically from the day number, so every player
/// gets the same three. Completions pay currency, and all of the day's together a bonus.
class DailyObjective {
public:
    struct thisSavable {
        int index = 0;
        bool completed = false;
        int type = 0;
        bool operator==(const thisSavable&) const = default;
    };
    struct Save {
        bool globalCompleted = false;
        std::vector<thisSavable> objectList;
        bool operator==(const Save&) const = default;
    };

    static constexpr std::array<DailyObjectiveType, 2> typeList = {DailyObjectiveType::Cumulative,
                                                                   DailyObjectiveType::Challenge};
    static int maxObjectiveActiveAtOnce(DailyObjectiveType type);
    static int IapMoneyValue(DailyObjectiveType type);
    static constexpr int GlobalCompletionIapBonus = 5;

    DailyObjective(DailyObjectiveType type, std::unique_ptr<Objective> objective);
    ~DailyObjective();
    DailyObjective(const DailyObjective&) = delete;
    DailyObjective& operator=(const DailyObjective&) = delete;

    static std::unique_ptr<DailyObjective> CumulativeCreate(std::unique_ptr<Objective> objective);
    /// A challenge counting in the listed modes; with no list, or as a black list, in every
    /// mode that is not hidden (except the listed ones). Fixed when made.
    static std::unique_ptr<DailyObjective> ChallengeCreate(
        std::unique_ptr<Objective> objective,
        std::optional<std::vector<GameModesEnum>> filterGameModes = std::nullopt,
        bool gameModeListIsBlacklist = false);

    /// The objective's completion: pays, counts, alerts; pays the bonus once all are done. A
    /// challenge met outside its modes pays nothing and starts over.
    void Complete();
    bool CountsIn(GameModesEnum mode) const;

    static bool checkForGlobalCompletion();
    /// The day-changed listener: draws the day's objectives, alerts, saves.
    static void DailyReset(int dayNumber);
    /// Draws the objectives of day `offset` into the active lists.
    static void FillActiveList(int offset, bool flushBeforeFill);
    /// Today's day number: `dayNumberSource` when set (the day tracker), else the device's UTC
    /// day counted in whole days since 2016-01-01.
    static int Today();
    static inline std::function<int()> dayNumberSource;
    /// The pool indexes drawn on day `dayNumber` for `type`, without drawing.
    static std::vector<int> DrawnIndexes(DailyObjectiveType type, int dayNumber);

    static std::vector<DailyObjective*>& PoolList(DailyObjectiveType type);
    static std::vector<DailyObjective*>& ActiveList(DailyObjectiveType type);
    /// Null before the first load: nothing to save yet.
    static std::optional<Save> getSave();
    /// Replaces the day's state; entries outside their pool, repeated or beyond the type's
    /// count are skipped.
    static void Load(const Save& save);
    static void LogAll();
    std::string LogLine();

    static inline bool globalCompleted = false;

    DailyObjectiveType type;
    std::unique_ptr<Objective> objective;
    bool completed = false;
    int index = 0;
    std::vector<GameModesEnum> activeInGamemodes;
    bool haveGamemodeFilter = false;

private:
    static void flush();
    void draw(int poolIndex, bool isCompleted);
};

std::string DailyObjectiveTypeName(DailyObjectiveType type);

void to_json(nlohmann::json& j, const DailyObjective::thisSavable& s);
void from_json(const nlohmann::json& j, DailyObjective::thisSavable& s);
void to_json(nlohmann::json& j, const DailyObjective::Save& s);
void from_json(const nlohmann::json& j, DailyObjective::Save& s);

}  // namespace Halvo
