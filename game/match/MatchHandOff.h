#pragma once

namespace engine {
class Engine;
}

namespace Halvo {

/// What the match hands back to the mode it played and to the settings, and the few mode values
/// the ending reads that CurrentModeView does not carry. As it stands it hands everything to
/// Gamemode::currentMode (nothing happens while there is none) and knows no settings
/// (vibration off, the tutorial flag not kept); the root object registers the application's
/// hand-off, which adds the settings, in the engine.
class MatchHandOff {
public:
    virtual ~MatchHandOff() = default;

    virtual void StageResult(bool isSuccess, int loseProgressPercent);
    virtual void SetHiscore(int score);
    virtual void addPlayCount();
    virtual int consecutiveLoss() const;
    virtual int costToPlay() const;
    virtual bool isVibrateAllowed() const { return false; }
    virtual void setHasUserFinishedTutorial(bool) {}

    /// The hand-off registered in `engine` (Engine::setService<MatchHandOff>), or the current
    /// mode's alone without one.
    static MatchHandOff& of(const engine::Engine& engine);
};

}  // namespace Halvo
