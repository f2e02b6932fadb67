/*
 * Copies the match parameters into JSON objects, field by field and by hand. parametersJson builds
 * the outer object and calls commonVariablesJson for the nested "common" part. Nothing is computed
 * or checked on the way, so the output shows the record as it is at the time of the call. There is
 * no reflection behind it: a field added to the record stays out of the JSON until a line is added
 * here.
 */
#include "app/runner/ParametersJson.h"

#include <string>

namespace halvo::app {

// ordered_json keeps keys in the order they are inserted, where plain nlohmann::json would sort
// them. The order of these assignments is therefore the order of the output.
nlohmann::ordered_json commonVariablesJson(const Halvo::CommonVariables& c) {
    nlohmann::ordered_json common;
    common["isFailTimer"] = c.isFailTimer;
    // This setting, the goal score and the starting lives are read through value(), so the JSON
    // holds the plain value and not the wrapper around it.
    common["initialTimerValue"] = c.initialTimerValue.value();
    common["isGoalScore"] = c.isGoalScore;
    common["goalScore"] = c.goalScore.value();
    common["isFailNoLives"] = c.isFailNoLives;
    common["livesAtStart"] = c.livesAtStart.value();
    common["difficultyRaisePeriod"] = c.difficultyRaisePeriod;
    common["difficultyRaiseFactor"] = c.difficultyRaiseFactor;
    common["ComboMaxValue"] = c.ComboMaxValue;
    return common;
}

// The keys repeat the field names letter for letter, including their mixed capitals and spelling.
// Renaming a key changes the output for whoever reads it, and a new field belongs at the place it
// has in the declaration.
nlohmann::ordered_json parametersJson(const Halvo::Parameters& p) {
    nlohmann::ordered_json j;
    // Assigned first so that "common" leads the object; the fields below stay at the top level
    // beside it.
    j["common"] = commonVariablesJson(p.common);
    j["holdMode"] = p.holdMode;
    j["scoreForEachBubblePop"] = p.scoreForEachBubblePop;
    j["scoreForRemainingBubblesOnSuccess"] = p.scoreForRemainingBubblesOnSuccess;
    j["baseTimeToAddOnBubbleMatch"] = p.baseTimeToAddOnBubbleMatch;
    j["timePenaltyOnBubbleFail"] = p.timePenaltyOnBubbleFail;
    j["initialSpeedAsBpm"] = p.initialSpeedAsBpm;
    j["autoRaiseSpeedOnFewElements"] = p.autoRaiseSpeedOnFewElements;
    j["SpeedReductionOnLifeLost"] = p.SpeedReductionOnLifeLost;
    j["ScoreReductionOnLifeLost"] = p.ScoreReductionOnLifeLost;
    j["bubbleBaseSizeFactor"] = p.bubbleBaseSizeFactor;
    j["BubbleSizeVariationFactor"] = p.BubbleSizeVariationFactor;
    j["initialBubblesLayers"] = p.initialBubblesLayers;
    j["dangerTimerDuration"] = p.dangerTimerDuration;
    j["bubbleWithValueZeroProbabilty"] = p.bubbleWithValueZeroProbabilty;
    j["reduceZeroValueOverSpeed"] = p.reduceZeroValueOverSpeed;
    j["bubbleInnerMinValue"] = p.bubbleInnerMinValue;
    j["bubbleInnerMaxValue"] = p.bubbleInnerMaxValue;
    j["bubblesMatchAtValue"] = p.bubblesMatchAtValue;
    j["IsBubbleValueDisplayed"] = p.IsBubbleValueDisplayed;
    j["IsGroupSumDisplayed"] = p.IsGroupSumDisplayed;
    // Enumerations are written by name, as are the two powers below, so reordering the enumerators
    // does not change the output.
    j["dockShape"] = std::string(toString(p.dockShape));
    j["playZoneAreaSize"] = p.playZoneAreaSize;
    j["numberOfColors"] = p.numberOfColors;
    j["numberOfPopPoint"] = p.numberOfPopPoint;
    j["popZoneWideness"] = p.popZoneWideness;
    // power and powerHold are separate fields, and both are written whatever holdMode says.
    j["power"] = std::string(toString(p.power));
    j["powerHold"] = std::string(toString(p.powerHold));
    j["SlowMotionDuration"] = p.SlowMotionDuration;
    j["SlowMotionFactor"] = p.SlowMotionFactor;
    j["isSlowMotionOnMatchActive"] = p.isSlowMotionOnMatchActive;
    j["SlowMotionOnColorClassMatch"] = p.SlowMotionOnColorClassMatch;
    j["SlowMotionTriggerProbability"] = p.SlowMotionTriggerProbability;
    j["FastMotionFactor"] = p.FastMotionFactor;
    j["PreviewBubblesQuantity"] = p.PreviewBubblesQuantity;
    j["MaxMoveAngle"] = p.MaxMoveAngle;
    j["ResetFailingBubblesOnLifeLost"] = p.ResetFailingBubblesOnLifeLost;
    j["AlternateWayInHoldMode"] = p.AlternateWayInHoldMode;
    j["BubbleInDangerScoreBonus"] = p.BubbleInDangerScoreBonus;
    j["colorConsecutiveMatchMultiplier"] = p.colorConsecutiveMatchMultiplier;
    j["keepRandomSeedOnGivenStage"] = p.keepRandomSeedOnGivenStage;
    j["highscoreStageFractionToKeepAtStart"] = p.highscoreStageFractionToKeepAtStart;
    j["xpBonusAsMultiplier"] = p.xpBonusAsMultiplier;
    return j;
}

}  // namespace halvo::app
