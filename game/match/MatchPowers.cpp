/*
 * Turns taps, holds and removals into forced ticks, attacker changes and altered match time. Slow
 * motion hangs on the match's SlowMotionTimer: setUpSlowMotion must come first, to set the
 * duration and subscribe to the expiry; StartSlowMotion then runs the timer, and its expiry calls
 * StopSlowMotion.
 */
#include "game/match/MatchPowers.h"

#include "game/match/AttackerQueue.h"
#include "game/match/FrequencyManager.h"
#include "game/match/GameplayManagerBase.h"
#include "game/match/MatchTrace.h"
#include "game/match/Parameters.h"
#include "game/match/Timer.h"

namespace Halvo {

MatchPowers::MatchPowers(GameplayManagerBase& match, FrequencyManager* tempo,
                         AttackerQueue* attackers)
    : match_(match), tempo_(tempo), attackers_(attackers) {}

MatchPowers::~MatchPowers() {
    // The subscribed callback holds `this`, so it must be removed before the object goes; the
    // match therefore has to outlive it.
    if (expiry_ != 0 && match_.SlowMotionTimer)
        match_.SlowMotionTimer->onExpireRemoveCallback(expiry_);
}

void MatchPowers::PowerTrigger() {
    const bool flying = attackers_ && attackers_->hasAttacker();
    switch (Parameters::I().power) {
        case Powers::AccelerateAttacker:
            // The tick is forced even with nothing in flight; only the push needs an element.
            if (tempo_)
                tempo_->forceTick = true;
            if (flying)
                attackers_->accelerateOldest(kAcceleratedSpeed);
            break;
        case Powers::DestroyAttacker:
            if (flying)
                attackers_->removeOldest();
            break;
        case Powers::NullPower:
        case Powers::SlowMotion:
            break;
    }
}

void MatchPowers::PowerHold(bool setOn) {
    const auto& p = Parameters::I();
    if (p.powerHold != PowersHold::FastMotion)
        return;
    if (setOn) {
        match_.StartAlterMotion(p.FastMotionFactor);
    } else {
        match_.StopAlterMotion(p.FastMotionFactor);
    }
}

void MatchPowers::setUpSlowMotion() {
    Timer* timer = match_.SlowMotionTimer.get();
    // A non-zero id means already subscribed; a second callback would end each phase twice.
    if (!timer || expiry_ != 0)
        return;
    const auto& p = Parameters::I();
    expiry_ = timer->onExpireAddCallback([this] { StopSlowMotion(); });
    // With the defaults 3 × 0.5 = 1.5 s of game time, which at half speed lasts 3 real seconds.
    timer->timerDuration = p.SlowMotionDuration * p.SlowMotionFactor;
}

void MatchPowers::StartSlowMotion() {
    Timer* timer = match_.SlowMotionTimer.get();
    if (!timer)
        return;
    if (timer->isRunning) {
        // Prolong the phase: time is not slowed a second time.
        timer->TimerReset();
        timer->TimerStart();
        return;
    }
    timer->TimerReset();
    timer->TimerStart();
    match_.StartAlterMotion(Parameters::I().SlowMotionFactor);
    slowMotionOn_ = true;
    traceMatchEvent("slowmo", {{"on", true}});
}

void MatchPowers::StopSlowMotion() {
    match_.StopAlterMotion(Parameters::I().SlowMotionFactor);
    if (slowMotionOn_)
        traceMatchEvent("slowmo", {{"on", false}});
    slowMotionOn_ = false;
}

}  // namespace Halvo
