#pragma once

#include "game/common/TermLookup.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace Halvo {

class TrackableFloat;

/// A goal made of triggers over statistics, shared by achievements and daily objectives. While
/// active, every change of a watched statistic re-evaluates the whole objective; when every
/// trigger is satisfied at once the objective switches itself off and runs its callbacks.
/// Objectives join the class-wide registry `thisSet` for as long as they exist. A trigger whose
/// statistic is gone is inert: it never completes and is never unsubscribed from.
class Objective {
public:
    enum class TriggerType : int { ToDo = 0, Reset = 1, ResetOnChange = 2 };
    enum class TriggerCondition : int {
        GreaterThanOrEquals = 0,
        LesserThanOrEquals = 1,
        Equals = 2
    };
    enum class TriggerValue : int { currentGame = 0, today = 1, overall = 2, timeFrame = 3 };
    enum class TriggerCheckReturn : int { False = 0, True = 1, Reset = 2 };

    /// One condition over one statistic.
    class Trigger {
    public:
        Trigger(TriggerType triggerType, TrackableFloat& trackableInt, TriggerValue triggerValue,
                TriggerCondition triggerCondition, float conditionValue, int timeFrame,
                bool debugMode);

        /// Restart: progress is measured again from now.
        void Reset();
        /// Compares the statistic's value with the target; updates the completion factor.
        TriggerCheckReturn Check();
        /// Progress 0..1 (more when exceeded); a stored 0 is recomputed by a check first.
        float CompletionFactor();
        void CompletionFactor(float value) { completionFactor = value; }
        Trigger& SetDebug(bool value = true);
        /// The trigger's line for the development log.
        std::string LogLine() const;
        /// The watched statistic, or null once it is gone.
        TrackableFloat* Statistic() const;

        TriggerType triggerType;
        TrackableFloat* trackableInt;
        float conditionValue;
        TriggerValue triggerValue;
        TriggerCondition triggerCondition;
        int timeFrame;
        float resetTime = 0;
        float initialValue = 0;
        bool canTrackCompletionFactor;
        float completionFactor = 0;
        bool debugMode;

    private:
        friend class Objective;
        std::weak_ptr<const void> statisticAlive_;
        engine::SubscriptionId subscription_ = 0;
    };

    using Action = std::function<void()>;

    explicit Objective(std::string description = "", Action callBack = nullptr);
    ~Objective();
    Objective(const Objective&) = delete;
    Objective& operator=(const Objective&) = delete;

    /// A new objective with no description, trigger or callback (inactive).
    static std::unique_ptr<Objective> Create();

    Objective& AddDescription(std::string text);
    Objective& AddCallback(Action callBack);
    Objective& AddTrigger(TriggerType triggerType, TrackableFloat& trackableFloat,
                          TriggerValue triggerValue, TriggerCondition triggerCondition,
                          int conditionValue, int timeFrame = 0, bool debugMode = false);
    /// Any change of `trackableFloat` restarts every trigger; it never blocks completion.
    Objective& AddResetOnChangeTrigger(TrackableFloat& trackableFloat);

    /// Switching on restarts the triggers and listens to their statistics; off stops listening.
    void setActive(bool active = true);
    bool IsActive() const { return isActive; }
    /// Checks every trigger; completes the objective when all are satisfied together.
    void Refresh();
    void ResetAllTriggers();
    /// Average completion of the triggers that can track it (cumulative goals); 0 without any.
    float getOverallCompletion();

    /// Restarts every active objective that looks at current-game or time-frame values: the
    /// root runs it on every entry into the main menu, after the statistics' own reset.
    static void ResetAllTriggersOnCurrentGame();
    static const std::vector<Objective*>& thisSet();

    std::string description;
    /// Writes the description in a language (from its term key and values); kept so that a
    /// change of language can write it again. Empty for a fixed description.
    std::function<std::string(const TermLookup&)> describe;
    std::vector<Action> callBackList;
    std::vector<Trigger> triggerList;

private:
    void listen(Trigger& trigger);
    void stopListening(Trigger& trigger);

    bool isActive = false;
};

std::string TriggerConditionName(Objective::TriggerCondition condition);

}  // namespace Halvo
