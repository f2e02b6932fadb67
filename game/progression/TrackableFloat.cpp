/*
 * Turns a stream of inputs into three figures per statistic and keeps a list of all living
 * statistics. Construction adds an object to that list and destruction removes it, so the static
 * functions can find or clear statistics without their owner. LastValue applies the rule of the
 * kind, then stores the input as the reference for the next one. When a history length is set, it
 * also passes the counted amount to record, and GetTimeFramedValue later reads that history.
 */
#include "game/progression/TrackableFloat.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"

namespace Halvo {

namespace {

// The list is created on first use, so a statistic built during static start-up finds it ready.
std::vector<TrackableFloat*>& registry() {
    static std::vector<TrackableFloat*> all;
    return all;
}

}  // namespace

TrackableFloat::TrackableFloat(int Id, TrackableFloatTypeEnum floatType, std::string description,
                               bool showToPlayer)
    : description(std::move(description)), showToPlayer(showToPlayer), floatType(floatType) {
    // Checked before joining the registry, so a failed construction leaves no trace.
    checkUnique(Id, this);
    id = Id;
    registry().push_back(this);
}

TrackableFloat::~TrackableFloat() {
    auto& all = registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void TrackableFloat::checkUnique(int id, const TrackableFloat* self) {
    for (const TrackableFloat* other : registry()) {
        // The object itself is skipped, so setting a statistic's own id again passes.
        if (other != self && other->id == id)
            throw std::runtime_error(fmt::format("TrackableInt Id ({}) must be unique", id));
    }
}

void TrackableFloat::Id(int value) {
    checkUnique(value, this);
    id = value;
}

void TrackableFloat::LastValue(float v) {
    if (ignoreMode || !std::isfinite(v))
        return;
    if (debugMode)
        Log("");
    if (floatType == TrackableFloatTypeEnum::MaxValue) {
        overall = std::max(v, overall);
        today = std::max(v, today);
        currentGame = std::max(v, currentGame);
        if (trackOverTime > 0)
            record(v);
    } else {
        // Inputs are running totals: 10, 7, 12 count as 10, nothing and 2. The early return below
        // skips lastValue and OnChange as well.
        const float d = v - lastValue;
        // A lower input keeps the higher reference: only growth beyond it counts.
        if (!(d > 0))
            return;
        overall += d;
        today += d;
        currentGame += d;
        if (trackOverTime > 0)
            record(d);
    }
    lastValue = v;
    if (debugMode)
        Log("");
    // Raised last, so listeners read the updated figures.
    OnChange.invoke();
}

void TrackableFloat::record(float x) {
    const float now = TimedFloat::now();
    // Entries exactly as old as the time frame go too: with 10 seconds kept, at time 100 one from
    // 90 is dropped. Old entries leave only when a new one arrives.
    const float horizon = now - static_cast<float>(trackOverTime);
    valuesOverTime.erase(
        std::remove_if(valuesOverTime.begin(), valuesOverTime.end(),
                       [horizon](const TimedFloat& e) { return !(horizon < e.elapsedtime); }),
        valuesOverTime.end());
    TimedFloat entry;
    entry.value = x;
    entry.elapsedtime = now;
    valuesOverTime.push_back(entry);
}

void TrackableFloat::SetTrackOverTime(int timeFrameInSeconds) {
    trackOverTime = std::max(trackOverTime, timeFrameInSeconds);
}

float TrackableFloat::GetTimeFramedValue(float SinceInSeconds) const {
    // A window longer than the history length only sees what record has kept.
    const float from = TimedFloat::now() - SinceInSeconds;
    // Tells whether result holds an input yet; without it the minimum would start from 0 and never
    // rise above it.
    bool any = false;
    float result = 0;
    for (const TimedFloat& e : valuesOverTime) {
        if (!(from < e.elapsedtime))
            continue;
        if (floatType == TrackableFloatTypeEnum::MaxValue)
            result = any ? std::min(result, e.value) : e.value;
        else
            result += e.value;
        any = true;
    }
    return result;
}

TrackableFloat& TrackableFloat::SetDebug(bool value) {
    debugMode = value;
    return *this;
}

std::string TrackableFloat::LogLine(const std::string& logPrefix) const {
    const char* k = floatType == TrackableFloatTypeEnum::MaxValue ? "Best" : "Total";
    TimedFloat first, last;
    // With an empty history the line prints the values of a fresh TimedFloat.
    if (!valuesOverTime.empty()) {
        first = valuesOverTime.front();
        last = valuesOverTime.back();
    }
    return fmt::format(
        "{}#{} | <i>{}</i> | overall{}: <color=navy>{}</color>, today{}: <color=green>{}</color>, "
        "currentGame{}: <color=orange>{}</color>, overTime (size:{}) first:{}: <color=red>{}"
        "</color>, last:{}: <color=red>{}</color>",
        logPrefix, id, description, k, overall, k, today, k, currentGame, valuesOverTime.size(),
        first.elapsedtime, first.value, last.elapsedtime, last.value);
}

void TrackableFloat::Log(const std::string& logPrefix) const {
    if (engine::Log::enabled())
        engine::Log::write(engine::LogLevel::Message, LogLine(logPrefix));
}

const std::vector<TrackableFloat*>& TrackableFloat::thisSet() {
    return registry();
}

TrackableFloat* TrackableFloat::getById(int id) {
    for (TrackableFloat* t : registry()) {
        if (t->id == id)
            return t;
    }
    return nullptr;
}

void TrackableFloat::ResetAllCurrentGame() {
    for (TrackableFloat* t : registry()) {
        // lastValue must go with the game's figures: if it stayed at 500, the next game's running
        // total would count nothing until it passed 500.
        t->lastValue = 0;
        t->currentGame = 0;
        t->valuesOverTime.clear();
    }
}

void TrackableFloat::ResetDay(int /*newDay*/) {
    for (TrackableFloat* t : registry())
        t->today = 0;
}

void TrackableFloat::Reset() {
    ResetAllCurrentGame();
}

void TrackableFloat::LogAll() {
    for (const TrackableFloat* t : registry())
        t->Log("");
}

}  // namespace Halvo
