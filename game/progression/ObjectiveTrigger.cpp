#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "game/match/TimedFloat.h"
#include "game/progression/Objective.h"
#include "game/progression/TrackableFloat.h"

namespace Halvo {

std::string TriggerConditionName(Objective::TriggerCondition condition) {
    switch (condition) {
        case Objective::TriggerCondition::GreaterThanOrEquals:
            return "GreaterThanOrEquals";
        case Objective::TriggerCondition::LesserThanOrEquals:
            return "LesserThanOrEquals";
        case Objective::TriggerCondition::Equals:
            return "Equals";
    }
    // A value outside the enum gives its number as text.
    return std::to_string(static_cast<int>(condition));
}

Objective::Trigger::Trigger(TriggerType triggerType, TrackableFloat& trackableInt,
                            TriggerValue triggerValue, TriggerCondition triggerCondition,
                            float conditionValue, int timeFrame, bool debugMode)
    : triggerType(triggerType),
      trackableInt(&trackableInt),
      conditionValue(conditionValue),
      triggerValue(triggerValue),
      triggerCondition(triggerCondition),
      timeFrame(timeFrame),
      canTrackCompletionFactor(triggerType == TriggerType::ToDo &&
                               trackableInt.FloatType() == TrackableFloatTypeEnum::Cumulative),
      debugMode(debugMode),
      statisticAlive_(trackableInt.Lifetime()) {}

// The raw pointer can't show that its target was destroyed, so the token's expiry decides.
TrackableFloat* Objective::Trigger::Statistic() const {
    return statisticAlive_.expired() ? nullptr : trackableInt;
}

void Objective::Trigger::Reset() {
    TrackableFloat* stat = Statistic();
    if (!stat)
        return;
    // The statistic learns the window length here, before Check asks it for a time-framed value.
    if (triggerValue == TriggerValue::timeFrame)
        stat->SetTrackOverTime(timeFrame);
    resetTime = TimedFloat::now();
    // Day and overall goals count everything already done; a current-game goal counts from here.
    initialValue = triggerValue == TriggerValue::currentGame ? stat->CurrentGame() : 0;
    // Zero also tells CompletionFactor that nothing has been computed yet, so its next call runs
    // Check.
    completionFactor = 0;
}

namespace {

float valueOf(const TrackableFloat& stat, const Objective::Trigger& t) {
    switch (t.triggerValue) {
        case Objective::TriggerValue::currentGame:
            return stat.CurrentGame();
        case Objective::TriggerValue::today:
            return stat.Today();
        case Objective::TriggerValue::overall:
            return stat.Overall();
        case Objective::TriggerValue::timeFrame:
            break;
    }
    // The window never reaches back before the reset: with a timeFrame of 30 and 12 elapsed it is
    // 12, and from 30 on it stays 30.
    const float window = std::min(static_cast<float>(t.timeFrame), TimedFloat::now() - t.resetTime);
    // A held level only counts once the trigger has watched a whole window.
    if (stat.FloatType() == TrackableFloatTypeEnum::MaxValue &&
        window < static_cast<float>(t.timeFrame))
        return 0;
    return stat.GetTimeFramedValue(window);
}

bool met(Objective::TriggerCondition condition, float a, float target) {
    switch (condition) {
        case Objective::TriggerCondition::GreaterThanOrEquals:
            return a >= target;
        case Objective::TriggerCondition::LesserThanOrEquals:
            return a <= target;
        case Objective::TriggerCondition::Equals:
            return a == target;
    }
    return false;
}

}  // namespace

Objective::TriggerCheckReturn Objective::Trigger::Check() {
    // The statistic is not read for this type, so Check never answers Reset for it.
    if (triggerType == TriggerType::ResetOnChange)
        return TriggerCheckReturn::True;
    const TrackableFloat* stat = Statistic();
    if (!stat)
        return TriggerCheckReturn::False;
    if (debugMode)
        engine::Log::message("Debuging Trigger {}", stat->description);
    // With a baseline of 40, a current game at 55 and a target of 20, a is 15: GreaterThanOrEquals
    // is not met and the ratio is 0.75.
    const float a = valueOf(*stat, *this) - initialValue;
    if (canTrackCompletionFactor) {
        // A target of zero can't be divided by, so the ratio is 1 at exactly zero and 0 otherwise.
        // Other ratios are not clamped: 30 against 20 stores 1.5.
        if (conditionValue == 0)
            completionFactor = a == 0 ? 1.0f : 0.0f;
        else
            completionFactor = a / conditionValue;
    }
    const bool isMet = met(triggerCondition, a, conditionValue);
    if (debugMode)
        engine::Log::message("{}", LogLine());
    if (triggerType == TriggerType::ToDo)
        return isMet ? TriggerCheckReturn::True : TriggerCheckReturn::False;
    // The sense turns round for a Reset trigger: meeting the condition asks for a reset, and not
    // meeting it counts as True.
    return isMet ? TriggerCheckReturn::Reset : TriggerCheckReturn::True;
}

float Objective::Trigger::CompletionFactor() {
    // A non-zero ratio is returned as stored, and changes only at the next Check or Reset. A
    // trigger that can't track completion stays at 0 after Reset, so each call runs Check again.
    if (completionFactor == 0)
        Check();
    return completionFactor;
}

Objective::Trigger& Objective::Trigger::SetDebug(bool value) {
    debugMode = value;
    return *this;
}

std::string Objective::Trigger::LogLine() const {
    const TrackableFloat* stat = Statistic();
    const std::string name = stat ? stat->description : std::string("(gone)");
    const char* kind = stat && stat->FloatType() == TrackableFloatTypeEnum::MaxValue
                           ? "TrackableFloatMax"
                           : "TrackableFloatCumulative";
    return fmt::format(
        "<color=yellow>Trigger</color>  C:<b>{} /1</b>. Name <i>{}</i> | {} on <b>{} T:{}</b>. "
        "Can Track Completion:<b>{}</b>",
        completionFactor, name, TriggerConditionName(triggerCondition), kind, conditionValue,
        canTrackCompletionFactor);
}

}  // namespace Halvo
