#pragma once

#include "engine/core/Event.h"
#include "game/match/PowerReceiver.h"

namespace Halvo {

class AttackerQueue;
class FrequencyManager;
class GameplayManagerBase;

/// The player aids of a match, chosen by the parameters: the tap power on the element in flight,
/// fast motion while the control is held, and slow motion started by removals. Every time change
/// goes through the match's StartAlterMotion and StopAlterMotion.
class MatchPowers : public PowerReceiver {
public:
    /// Speed of an element pushed by the acceleration power.
    static constexpr float kAcceleratedSpeed = 1000;

    /// None of them is owned; `tempo` and `attackers` may be null (their powers then do less).
    MatchPowers(GameplayManagerBase& match, FrequencyManager* tempo, AttackerQueue* attackers);
    ~MatchPowers() override;
    MatchPowers(const MatchPowers&) = delete;
    MatchPowers& operator=(const MatchPowers&) = delete;

    /// The tap power: AccelerateAttacker forces a tick and pushes the oldest flying element;
    /// DestroyAttacker removes it; the others do nothing.
    void PowerTrigger() override;
    /// Fast motion on or off, when the hold power is FastMotion.
    void PowerHold(bool setOn) override;

    /// At match start, when slow motion is active: the slow-motion countdown lasts
    /// SlowMotionDuration × SlowMotionFactor seconds of game time and ends the phase.
    void setUpSlowMotion();
    /// Starts a slow-motion phase, or prolongs the running one to its full length.
    void StartSlowMotion();
    /// Ends slow motion (at the end of the phase and at the end of the match).
    void StopSlowMotion();
    /// True from a start of slow motion to its stop.
    bool slowMotionOn() const { return slowMotionOn_; }

private:
    GameplayManagerBase& match_;
    FrequencyManager* tempo_;
    AttackerQueue* attackers_;
    engine::SubscriptionId expiry_ = 0;
    bool slowMotionOn_ = false;
};

}  // namespace Halvo
