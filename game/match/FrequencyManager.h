#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/common/SafeInt.h"
#include "game/match/TempoCurve.h"

namespace Halvo {

/// The tempo generator: turns a tempo in beats per minute into ticks spaced by a (randomised)
/// interval of game time, raises the tempo on a schedule that slows down as the tempo gets high,
/// boosts it for a while when the board runs low, and sets how fast new elements fly.
///
/// The tempo never goes below kMinimumBpm (one beat a minute, an interval of 60 s): a tempo of 0
/// or below, such as a life-loss reduction can ask for, has no interval, so it is raised to
/// that floor; an interval of 0 or below (or not a number) is refused and changes nothing.
class FrequencyManager : public engine::Component {
public:
    static constexpr int kMinimumBpm = 1;
    static constexpr float kMaximumTimeBetweenTicks = 60.0f / kMinimumBpm;

    // Scene values; the defaults apply when the scene does not change them.
    bool isActive = false;
    SafeInt currentBpm = 20;
    float timeBetweenTicks = 3;
    float startTimeBetweenTicks = 3;
    bool randomFrequency = false;
    float randomFrequencyVariance = 0.3f;
    float firstPopAfter = 0;
    bool IsBpmIncreaseConstant = false;
    int bpmIncreaseConstant = 5;
    float alterFrequencyFactor = 1.1f;
    float alterFrequencyPeriod = 1;
    TempoCurve alterPeriodOverTimeCurve;
    int periodCurveApplyStartingBpm = 50;
    int periodCurveApplyEndingBpm = 120;
    float newAlterFrequencyPeriod = 0;
    bool isTemporaryBoostActive = false;
    float speedFactorRelativeToTickTime = 1;
    float speedFactor = 1;
    float nextTickTime = 0;
    float nextAlterFrequencyTime = 0;
    /// The next IsItTickFrame() is a tick whatever the clock (the acceleration power sets it).
    bool forceTick = false;
    float TemporarySpeedBoostFactor = 2;
    /// Notified after every tempo change.
    engine::Event<> onBpmChangeDelegate;

    int CurrentBpm() const { return currentBpm; }
    /// Sets the tempo (raised to kMinimumBpm), its interval and the speed factor; notifies.
    void CurrentBpm(int bpm);
    float TimeBetweenTicks() const { return timeBetweenTicks; }
    /// Sets the interval (at most kMaximumTimeBetweenTicks) and the tempo rounded half to even;
    /// notifies. An interval of 0 or below, or not a number, is refused.
    void TimeBetweenTicks(float seconds);
    bool IsTemporaryBoostActive() const { return isTemporaryBoostActive; }
    void IsTemporaryBoostActive(bool on) { isTemporaryBoostActive = on; }

    /// Starts ticking: the first tick comes `firstPopAfter` seconds from now.
    void TickStart();
    /// Called once per frame by the match: raises the tempo when a raise is due, then says
    /// whether this frame is a tick (and schedules the next one when it is).
    bool IsItTickFrame();
    /// Switches the temporary boost on when `boostCondition` holds and it is off, or off when
    /// `boostStopCondition` holds and it is on; either change reschedules the next tick.
    void checkTemporaryBoostCondition(bool boostCondition, bool boostStopCondition);

    /// The raise period at `bpm`: alterFrequencyPeriod stretched by the curve.
    float raisePeriodAt(int bpm) const;
    /// speedFactorRelativeToTickTime × (reference − interval) ÷ reference + 1.
    float computeSpeedFactor() const;

    void awake() override;

private:
    float clock() const;
    void scheduleNextTick();
    void raiseTempo();
    void tempoChanged();
};

}  // namespace Halvo
