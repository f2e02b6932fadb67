#pragma once

#include "game/common/SafeInt.h"

namespace Halvo {

/// The match settings any match frame needs: goal, countdown, lives, tempo raise, combo ceiling.
struct CommonVariables {
    bool isFailTimer = false;
    SafeInt initialTimerValue = 60;
    bool isGoalScore = true;
    SafeInt goalScore = 50;
    bool isFailNoLives = true;
    SafeInt livesAtStart = 3;
    float difficultyRaisePeriod = 2;
    float difficultyRaiseFactor = 1.1f;
    float ComboMaxValue = 0;
};

}  // namespace Halvo
