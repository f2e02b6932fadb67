#pragma once

#include "game/match/MatchEnums.h"
#include "game/match/ParametersBase.h"

namespace Halvo {

/// Every tunable value of the element game. Modes write it between ResetToDefault and loading
/// the match scene; the match only reads it. Never saved.
class Parameters : public ParametersBase<Parameters> {
public:
    bool holdMode = false;
    int scoreForEachBubblePop = 0;
    int scoreForRemainingBubblesOnSuccess = 0;
    int baseTimeToAddOnBubbleMatch = 3;
    int timePenaltyOnBubbleFail = 0;
    int initialSpeedAsBpm = 25;
    bool autoRaiseSpeedOnFewElements = true;
    int SpeedReductionOnLifeLost = 0;
    int ScoreReductionOnLifeLost = 0;
    float bubbleBaseSizeFactor = 1;
    float BubbleSizeVariationFactor = 0.2f;
    int initialBubblesLayers = 1;
    float dangerTimerDuration = 5;
    float bubbleWithValueZeroProbabilty = 0;
    bool reduceZeroValueOverSpeed = true;
    int bubbleInnerMinValue = 1;
    int bubbleInnerMaxValue = 4;
    int bubblesMatchAtValue = 8;
    bool IsBubbleValueDisplayed = true;
    bool IsGroupSumDisplayed = true;
    DockShapes dockShape = DockShapes::CircleDock;
    float playZoneAreaSize = 0.85f;
    int numberOfColors = 4;
    int numberOfPopPoint = 0;
    int popZoneWideness = 6;
    Powers power = Powers::NullPower;
    PowersHold powerHold = PowersHold::NullPower;
    float SlowMotionDuration = 3;
    float SlowMotionFactor = 0.5f;
    bool isSlowMotionOnMatchActive = false;
    int SlowMotionOnColorClassMatch = 3;
    float SlowMotionTriggerProbability = 0;
    float FastMotionFactor = 2;
    int PreviewBubblesQuantity = 0;
    float MaxMoveAngle = 240;
    bool ResetFailingBubblesOnLifeLost = false;
    bool AlternateWayInHoldMode = false;
    int BubbleInDangerScoreBonus = 0;
    float colorConsecutiveMatchMultiplier = 1;
    bool keepRandomSeedOnGivenStage = false;
    float highscoreStageFractionToKeepAtStart = 0;
    float xpBonusAsMultiplier = 0;
};

}  // namespace Halvo
