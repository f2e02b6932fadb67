#pragma once

#include <memory>

#include "game/common/SafeInt.h"

namespace Halvo {

/// Which dock the match activates; the names are those of the dock's child objects.
enum class DockShapes : int { CircleDock = 0, SquareDock = 1, Longdock = 2, TriangleDock = 3 };

/// Power of a tap on the power control.
enum class Powers : int {
    NullPower = 0,
    DestroyAttacker = 1,
    AccelerateAttacker = 2,
    SlowMotion = 3
};

/// Power of a hold on the power control.
enum class PowersHold : int { NullPower = 0, FastMotion = 1 };

/// Holder of the one application-wide record T with its common block. The record is made on
/// first access and replaced by ResetToDefault, so every field goes back to its default.
template <typename T>
class ParametersBase {
public:
    /// What any match frame needs: goal, countdown, lives, tempo raise, combo ceiling.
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

    CommonVariables common;

    /// The one record, created with its defaults on first access.
    static T& Instance() {
        if (!slot())
            slot() = std::make_unique<T>();
        return *slot();
    }
    /// Same as Instance().
    static T& I() { return Instance(); }
    /// The common block of Instance().
    static CommonVariables& Common() { return Instance().common; }
    /// Drops the record and makes a fresh one with every default.
    static void ResetToDefault() { slot() = std::make_unique<T>(); }

private:
    static std::unique_ptr<T>& slot() {
        static std::unique_ptr<T> record;
        return record;
    }
};

/// Every tunable value of a match. Modes and rewards write it before the match scene loads;
/// the match only reads it.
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
