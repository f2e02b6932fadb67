/*
 * Runs goals that watch statistics. Activation resets the triggers and subscribes to their
 * statistics; from then on a change leads either to Refresh, which checks the whole objective, or
 * to ResetAllTriggers for a reset-on-change trigger. When a Refresh finds every trigger met, the
 * objective unsubscribes first and then runs its callbacks. A registry of plain pointers, joined
 * in the constructor and left in the destructor, lets ResetAllTriggersOnCurrentGame reach all
 * objectives.
 */
#include "game/progression/Objective.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/progression/TrackableFloat.h"

namespace Halvo {

namespace {

std::vector<Objective*>& registry() {
    static std::vector<Objective*> all;
    return all;
}

}  // namespace

Objective::Objective(std::string description, Action callBack)
    : description(std::move(description)) {
    // An empty function is left out because calling it on completion would throw.
    if (callBack)
        callBackList.push_back(std::move(callBack));
    registry().push_back(this);
}

Objective::~Objective() {
    // The subscriptions capture this object, so they must be removed before it goes away.
    setActive(false);
    auto& all = registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

std::unique_ptr<Objective> Objective::Create() {
    return std::make_unique<Objective>();
}

const std::vector<Objective*>& Objective::thisSet() {
    return registry();
}

Objective& Objective::AddDescription(std::string text) {
    description = std::move(text);
    return *this;
}

Objective& Objective::AddCallback(Action callBack) {
    if (callBack)
        callBackList.push_back(std::move(callBack));
    return *this;
}

Objective& Objective::AddTrigger(TriggerType triggerType, TrackableFloat& trackableFloat,
                                 TriggerValue triggerValue, TriggerCondition triggerCondition,
                                 int conditionValue, int timeFrame, bool debugMode) {
    triggerList.emplace_back(triggerType, trackableFloat, triggerValue, triggerCondition,
                             static_cast<float>(conditionValue), timeFrame, debugMode);
    // A trigger added to a running objective starts at once, as if it had been there.
    if (isActive) {
        if (triggerType != TriggerType::ResetOnChange)
            triggerList.back().Reset();
        listen(triggerList.back());
    }
    return *this;
}

Objective& Objective::AddResetOnChangeTrigger(TrackableFloat& trackableFloat) {
    // The listener is chosen by type alone. The value kind still matters: with overall, this
    // trigger doesn't make the objective count as a per-game one in ResetAllTriggersOnCurrentGame.
    return AddTrigger(TriggerType::ResetOnChange, trackableFloat, TriggerValue::overall,
                      TriggerCondition::Equals, 0);
}

void Objective::listen(Trigger& trigger) {
    TrackableFloat* stat = trigger.Statistic();
    if (!stat)
        return;
    // The listeners capture the objective and not the trigger, because triggerList may move its
    // elements when it grows.
    if (trigger.triggerType == TriggerType::ResetOnChange)
        trigger.subscription_ = stat->OnChange.add([this] { ResetAllTriggers(); });
    else
        trigger.subscription_ = stat->OnChange.add([this] { Refresh(); });
}

void Objective::stopListening(Trigger& trigger) {
    if (TrackableFloat* stat = trigger.Statistic())
        stat->OnChange.remove(trigger.subscription_);
    trigger.subscription_ = 0;
}

void Objective::setActive(bool active) {
    // Without this check a second activation would subscribe again and overwrite the ids needed to
    // unsubscribe.
    if (active == isActive)
        return;
    isActive = active;
    for (Trigger& trigger : triggerList) {
        if (active) {
            // Reset comes before listening, so progress is measured from a fresh start when the
            // first change arrives.
            if (trigger.triggerType != TriggerType::ResetOnChange)
                trigger.Reset();
            listen(trigger);
        } else {
            stopListening(trigger);
        }
    }
}

void Objective::Refresh() {
    bool allMet = true;
    // Every trigger is checked, even after a failing one: checks also update the progress.
    for (std::size_t i = 0; i < triggerList.size(); ++i) {
        switch (triggerList[i].Check()) {
            case TriggerCheckReturn::False:
                allMet = false;
                break;
            case TriggerCheckReturn::Reset:
                // Restarts the triggers already checked in this pass too; the loop goes on, but
                // the objective can't complete this time.
                ResetAllTriggers();
                allMet = false;
                break;
            case TriggerCheckReturn::True:
                break;
        }
    }
    if (!allMet)
        return;
    // Switched off before the callbacks, so a statistic changed by one of them can't complete the
    // objective a second time.
    setActive(false);
    // A callback may switch the objective on again or add callbacks: run the list as it was.
    const std::vector<Action> callbacks = callBackList;
    for (const Action& callback : callbacks)
        callback();
}

void Objective::ResetAllTriggers() {
    if (engine::Log::enabled())
        engine::Log::message("<color=orange>[RESET]</color> {}", description);
    for (Trigger& trigger : triggerList)
        trigger.Reset();
}

float Objective::getOverallCompletion() {
    float sum = 0;
    int count = 0;
    for (Trigger& trigger : triggerList) {
        if (!trigger.canTrackCompletionFactor)
            continue;
        sum += trigger.CompletionFactor();
        ++count;
    }
    // Triggers that can't track progress don't count in the divisor: 0.5 and 1.0 beside an
    // untracked one give 0.75. The result is not clamped, so an exceeded trigger can make up for a
    // lagging one.
    return count == 0 ? 0.0f : sum / static_cast<float>(count);
}

void Objective::ResetAllTriggersOnCurrentGame() {
    // A copy: a reset never changes the registry, but a listener it wakes might.
    const std::vector<Objective*> all = registry();
    for (Objective* objective : all) {
        if (!objective->isActive)
            continue;
        // One such trigger is enough to restart the whole objective, including its triggers on
        // daily or overall values. Inactive objectives are passed over, as activation resets them
        // anyway.
        const bool perGame = std::any_of(objective->triggerList.begin(),
                                         objective->triggerList.end(), [](const Trigger& t) {
                                             return t.triggerValue == TriggerValue::currentGame ||
                                                    t.triggerValue == TriggerValue::timeFrame;
                                         });
        if (perGame)
            objective->ResetAllTriggers();
    }
}

}  // namespace Halvo
