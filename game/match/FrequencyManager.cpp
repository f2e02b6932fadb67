/*
 * Decides on which frames the match ticks and speeds those ticks up over time. The tempo is held
 * twice, as whole beats per minute and as seconds between ticks; each setter derives one from the
 * other and ends in tempoChanged, which refreshes the speed factor and then notifies. TickStart
 * sets the first deadlines for a tick and a raise, and IsItTickFrame compares both with the game
 * clock. awake has to come first, because it records the reference interval for the speed factor.
 */
#include "game/match/FrequencyManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "game/match/MatchTrace.h"

namespace Halvo {
namespace {

// 60 ÷ interval, rounded half to even, kept inside the range of the tempo. The division is
// done in single precision like every other tempo value, so 60 ÷ (2.4 ÷ 1.1) is exactly 27.5.
int bpmForInterval(float seconds) {
    const double bpm = std::nearbyint(static_cast<double>(60.0f / seconds));
    const double top = std::numeric_limits<int>::max();
    // The clamp works in double and precedes the cast, because a tiny interval gives a quotient
    // too large for int and converting that is undefined.
    return static_cast<int>(std::clamp(bpm, double{FrequencyManager::kMinimumBpm}, top));
}

}  // namespace

float FrequencyManager::clock() const {
    return static_cast<float>(engine().clock().time());
}

void FrequencyManager::awake() {
    currentBpm = bpmForInterval(timeBetweenTicks);
    startTimeBetweenTicks = timeBetweenTicks;
    speedFactor = speedFactorRelativeToTickTime;
}

float FrequencyManager::computeSpeedFactor() const {
    if (startTimeBetweenTicks == 0)
        return 1;
    // With a multiplier of 1 and a reference of 3 s, an interval of 1.5 s gives 1 × 1.5 ÷ 3 + 1 =
    // 1.5.
    return speedFactorRelativeToTickTime * (startTimeBetweenTicks - timeBetweenTicks) /
               startTimeBetweenTicks +
           1;
}

void FrequencyManager::tempoChanged() {
    speedFactor = computeSpeedFactor();
    traceMatchEvent("bpm", {{"bpm", currentBpm.value()}});
    onBpmChangeDelegate.invoke();
}

void FrequencyManager::CurrentBpm(int bpm) {
    bpm = std::max(bpm, kMinimumBpm);
    currentBpm = bpm;
    timeBetweenTicks = 60.0f / static_cast<float>(bpm);
    tempoChanged();
}

void FrequencyManager::TimeBetweenTicks(float seconds) {
    // Written as a negated comparison so that a NaN, which fails every ordering test, is refused
    // as well.
    if (!(seconds > 0)) {
        engine::Log::warning("FrequencyManager: refused an interval of {} s", seconds);
        return;
    }
    timeBetweenTicks = std::min(seconds, kMaximumTimeBetweenTicks);
    // Only the tempo is rounded: 2.4 ÷ 1.1 s stays as it is while the tempo reads 28, so repeated
    // raises build on the exact interval.
    currentBpm = bpmForInterval(timeBetweenTicks);
    tempoChanged();
}

float FrequencyManager::raisePeriodAt(int bpm) const {
    const float span = static_cast<float>(periodCurveApplyEndingBpm - periodCurveApplyStartingBpm);
    // Both tempos equal make a step: nothing below that tempo, the whole curve from it on.
    const bool above = bpm >= periodCurveApplyStartingBpm;
    // With the default range of 50 to 120, a tempo of 85 gives 35 ÷ 70 = 0.5.
    float t = span != 0 ? static_cast<float>(bpm - periodCurveApplyStartingBpm) / span
                        : (above ? 1.0f : 0.0f);
    t = std::clamp(t, 0.0f, 1.0f);
    const float factor = alterPeriodOverTimeCurve.Evaluate(t);
    // A curve that reaches 0 would stop the raises for good; keep the base period then.
    return factor > 0 ? alterFrequencyPeriod / factor : alterFrequencyPeriod;
}

void FrequencyManager::TickStart() {
    const float now = clock();
    nextTickTime = now + firstPopAfter;
    newAlterFrequencyPeriod = raisePeriodAt(currentBpm);
    isActive = true;
    nextAlterFrequencyTime = now + newAlterFrequencyPeriod;
}

void FrequencyManager::raiseTempo() {
    if (IsBpmIncreaseConstant) {
        CurrentBpm(currentBpm + bpmIncreaseConstant);
    } else if (alterFrequencyFactor > 0) {
        TimeBetweenTicks(timeBetweenTicks / alterFrequencyFactor);
        speedFactorRelativeToTickTime *= alterFrequencyFactor;
    }
    newAlterFrequencyPeriod = raisePeriodAt(currentBpm);
    // Counted from now and not from the missed deadline, so a long frame causes one raise instead
    // of a burst.
    nextAlterFrequencyTime = clock() + newAlterFrequencyPeriod;
}

void FrequencyManager::scheduleNextTick() {
    float interval = timeBetweenTicks;
    if (randomFrequency) {
        // An interval of 3 s with a variance of 0.3 is drawn between 2.1 s and 3.9 s.
        interval = engine().random().range(interval * (1 - randomFrequencyVariance),
                                           interval * (1 + randomFrequencyVariance));
    }
    nextTickTime = clock() + interval;
}

bool FrequencyManager::IsItTickFrame() {
    if (!isActive)
        return false;
    const float now = clock();
    // A due raise goes before the tick, so that the interval scheduled below already uses the new
    // tempo.
    if (now >= nextAlterFrequencyTime)
        raiseTempo();
    if (now >= nextTickTime || forceTick) {
        scheduleNextTick();
        forceTick = false;
        return true;
    }
    return false;
}

void FrequencyManager::checkTemporaryBoostCondition(bool boostCondition, bool boostStopCondition) {
    float f = 0;
    if (boostCondition && !isTemporaryBoostActive) {
        f = TemporarySpeedBoostFactor;
        isTemporaryBoostActive = true;
    } else if (boostStopCondition && isTemporaryBoostActive) {
        // The boost is undone by the inverse factor, not by restoring a saved interval, so raises
        // made meanwhile survive: 3 s becomes 1.5 s, and 1.5 ÷ 0.5 is 3 s again.
        f = 1 / TemporarySpeedBoostFactor;
        isTemporaryBoostActive = false;
    } else {
        return;
    }
    if (f > 0 && std::isfinite(f)) {
        TimeBetweenTicks(timeBetweenTicks / f);
        speedFactorRelativeToTickTime *= f;
    }
    // The pending deadline was set with the old interval, so it is replaced.
    scheduleNextTick();
}

}  // namespace Halvo
