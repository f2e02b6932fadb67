#pragma once

#include <functional>

namespace Halvo {

/// What the match hands back to the mode it played and to the settings, and the few mode values
/// the ending reads that CurrentModeView does not carry. An empty entry is skipped (or reads
/// 0 / false); the root fills setHasUserFinishedTutorial while it lives.
struct MatchHandOff {
    std::function<void(bool isSuccess, int loseProgressPercent)> StageResult;
    std::function<void(int score)> SetHiscore;
    std::function<void()> addPlayCount;
    std::function<int()> consecutiveLoss;
    std::function<int()> costToPlay;
    std::function<bool()> isVibrateAllowed;
    std::function<void(bool)> setHasUserFinishedTutorial;

    /// The one hand-off of the application; starts as toCurrentMode().
    static MatchHandOff& current();
    /// Mode entries bound to Gamemode::currentMode (nothing happens while there is none).
    static MatchHandOff toCurrentMode();
};

}  // namespace Halvo
