#pragma once

#include <bit>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Event.h"
#include "game/match/TimedFloat.h"

namespace Halvo {

enum class TrackableFloatTypeEnum : int { Cumulative = 0, MaxValue = 1 };

/// Notification raised after every accepted input of a statistic.
using OnChangeDelegate = engine::Event<>;

/// A numbered statistic with three accumulators (this game, today, overall) and an optional
/// short history of recent inputs. Every statistic joins the class-wide registry `thisSet` for
/// as long as it exists; it is neither copyable nor movable because the registry points at it.
/// Feeding goes through LastValue(v) only; the subclasses give it friendlier names.
class TrackableFloat {
public:
    /// One saved statistic: only the day and overall values survive a restart.
    struct thisSavable {
        int id = 0;
        float today = 0;
        float overall = 0;
        /// Field by field, the values by their bits: 0 and -0 are written differently.
        bool operator==(const thisSavable& o) const {
            return id == o.id &&
                   std::bit_cast<std::uint32_t>(today) == std::bit_cast<std::uint32_t>(o.today) &&
                   std::bit_cast<std::uint32_t>(overall) == std::bit_cast<std::uint32_t>(o.overall);
        }
    };
    static_assert(sizeof(thisSavable) == 12, "a new field joins thisSavable::operator==");
    /// The statistics' record in the save document.
    struct Save {
        std::vector<thisSavable> objectList;
        bool operator==(const Save&) const = default;
    };

    /// Throws std::runtime_error "TrackableInt Id (<id>) must be unique" when another statistic
    /// already has `Id`; the statistic is then not registered.
    TrackableFloat(int Id, TrackableFloatTypeEnum floatType, std::string description = "???",
                   bool showToPlayer = true);
    virtual ~TrackableFloat();
    TrackableFloat(const TrackableFloat&) = delete;
    TrackableFloat& operator=(const TrackableFloat&) = delete;

    int Id() const { return id; }
    /// Renumbers the statistic; throws (and keeps the old id) when the id is taken by another.
    void Id(int value);

    float LastValue() const { return lastValue; }
    /// The single feeding entry point: applies the rules of the statistic's kind, records the
    /// history, then raises OnChange. Ignored entirely while `ignoreMode` is set, and for
    /// values that are not finite.
    void LastValue(float v);

    // Plain access to the accumulators: no rule, no notification.
    float Overall() const { return overall; }
    void Overall(float v) { overall = v; }
    float Today() const { return today; }
    void Today(float v) { today = v; }
    float CurrentGame() const { return currentGame; }
    void CurrentGame(float v) { currentGame = v; }

    TrackableFloatTypeEnum FloatType() const { return floatType; }
    int TrackOverTime() const { return trackOverTime; }
    const std::deque<TimedFloat>& ValuesOverTime() const { return valuesOverTime; }

    /// Lengthens the kept history to `timeFrameInSeconds`; it never shrinks.
    void SetTrackOverTime(int timeFrameInSeconds);
    /// Value over the last `SinceInSeconds` of game time: the sum of the increments for a
    /// cumulative statistic, the smallest input for a maximum one; 0 with no input in the window.
    float GetTimeFramedValue(float SinceInSeconds) const;

    /// Logs the statistic before and after each input; returns itself for chaining.
    TrackableFloat& SetDebug(bool value = true);
    /// Expires when the statistic is destroyed: what listens to it from outside checks this
    /// before it unsubscribes or reads it, whichever of the two goes first.
    std::weak_ptr<const void> Lifetime() const { return alive_; }

    /// One line to the development log.
    void Log(const std::string& logPrefix = "") const;
    /// The log line itself (what Log writes).
    std::string LogLine(const std::string& logPrefix = "") const;

    /// The registered statistics, in creation order.
    static const std::vector<TrackableFloat*>& thisSet();
    /// The statistic with this id, or null.
    static TrackableFloat* getById(int id);
    /// Start of a game: last value, current-game value and history of every statistic cleared.
    static void ResetAllCurrentGame();
    /// New day: today's value of every statistic cleared (the day number is not needed).
    static void ResetDay(int newDay);
    /// Before another player's save is applied: same as ResetAllCurrentGame.
    static void Reset();
    /// Every statistic's id, today and overall, in registry order. Throws std::runtime_error
    /// "Trying to save a persistent object not loaded" before the save manager's first load.
    static Save getSave();
    /// Applies a save; with sameUser false everything is Reset first. Unknown ids are skipped,
    /// statistics the save does not list keep their values. Notifies nobody.
    static void Load(const Save& save, bool sameUser = true);
    /// Log("") for every statistic.
    static void LogAll();

    /// While set, every statistic ignores every input.
    static inline bool ignoreMode = false;

    std::string description;
    bool isTime = false;
    bool showToPlayer = true;
    bool debugMode = false;
    OnChangeDelegate OnChange;

private:
    void record(float x);
    static void checkUnique(int id, const TrackableFloat* self);

    int id = 0;
    float lastValue = 0;
    TrackableFloatTypeEnum floatType;
    float overall = 0;
    float today = 0;
    float currentGame = 0;
    int trackOverTime = 0;
    std::deque<TimedFloat> valuesOverTime;
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

void to_json(nlohmann::json& j, const TrackableFloat::thisSavable& s);
/// Missing members read as 0; wrong types throw nlohmann::json exceptions.
void from_json(const nlohmann::json& j, TrackableFloat::thisSavable& s);
void to_json(nlohmann::json& j, const TrackableFloat::Save& s);
void from_json(const nlohmann::json& j, TrackableFloat::Save& s);

}  // namespace Halvo
