#pragma once

#include <functional>

namespace Halvo {

/// What the match hands back to the mode it played and to the settings, and the few mode values
/// the ending reads that CurrentModeView does not carry. An empty entry is skipped (or reads
/// 0 / false). The root object registers the application's hand-off in the engine.
struct MatchHandOff {
    std::function<void(bool isSuccess, int loseProgressPercent)> StageResult;
    std::function<void(int score)> SetHiscore;
    std::function<void()> addPlayCount;
    std::function<int()> consecutiveLoss;
    std::function<int()> costToPlay;
    std::function<bool()> isVibrateAllowed;
    std::function<void(bool)> setHasUserFinishedTutorial;

    /// The hand-off registered in the running engine (Engine::setService<MatchHandOff>), or
    /// toCurrentMode() without one.
    static const MatchHandOff& current();
    /// Mode entries bound to Gamemode::currentMode (nothing happens while there is none); the
    /// settings entries stay empty.
    static MatchHandOff toCurrentMode();
};

}  // namespace Halvo
