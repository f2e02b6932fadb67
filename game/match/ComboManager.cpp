#include "game/match/ComboManager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/platform/Localization.h"
#include "engine/scene/Engine.h"
#include "game/match/Parameters.h"
#include "game/services/Services.h"

namespace Halvo {
namespace {

// The meter's value with the language's decimal separator, as few decimals as it needs.
std::string valueText(float value) {
    const auto* localization = Service<engine::Localization>();
    if (!localization)
        return fmt::format("{}", value);
    const double tenths = static_cast<double>(value) * 10;
    const int digits = std::fabs(value - std::round(value)) < 1e-4f    ? 0
                       : std::fabs(tenths - std::round(tenths)) < 1e-3 ? 1
                                                                       : 2;
    return localization->rules().number(value, digits);
}

}  // namespace

float ComboManager::clock() const {
    return static_cast<float>(engine().clock().time());
}

float ComboManager::wholeLevel() const {
    // Levels are sums of tenths, which in float can fall a hair short of the whole level they
    // add up to (0.3 + 1.3 + 0.4 gives 1.99999988); that must still count as level 2.
    constexpr float kTolerance = 1e-4f;
    return std::floor(internalLevel + kTolerance);
}

float ComboManager::CurrentComboValue() const {
    return perLevelFrontValue * wholeLevel();
}

void ComboManager::CurrentComboValue(float v) {
    const float per = std::min(perLevelFrontValue, ComboMaxValue);
    // The zero tests guard the division; InternalLevel still cuts the result to the ceiling.
    InternalLevel(ComboMaxValue == 0 || per == 0 ? 0.0f : v / per);
}

void ComboManager::InternalLevel(float v) {
    internalLevel = std::min(v, ComboMaxValue);
}

// With a base of 3 and a combo value of 2 the score is 5 in Additional mode and 6 in Multiplier
// mode.
int ComboManager::getScore(int baseScore) const {
    const float value = CurrentComboValue();
    if (mode == Modes::Additional)
        return baseScore + static_cast<int>(std::floor(value));
    return static_cast<int>(std::floor(value * static_cast<float>(baseScore)));
}

void ComboManager::awake() {
    const float ceiling = Parameters::Common().ComboMaxValue;
    if (ceiling == 0 && comboVisuals)
        comboVisuals->setActive(false);
    ComboMaxValue = ceiling;
    comboPrefix = mode == Modes::Additional ? "+" : "\u00d7";  // a multiplier: ×2
}

void ComboManager::start() {
    CurrentComboValue(initialComboValue);
    refreshDisplay();
}

void ComboManager::restartTimeToLive() {
    const float now = clock();
    lastResetTime = now;
    // Reads the level, so callers set that first: 8 s with a factor of 0.95 becomes 7.22 s at
    // level 2.
    currentTimeToLive = timeToLive * std::pow(timeToLiveFactorPerLevel, wholeLevel());
    resetTime = now + currentTimeToLive;
}

void ComboManager::increaseByLevelFraction(float levelFraction) {
    InternalLevel(internalLevel + levelFraction);
    restartTimeToLive();
    refreshDisplay();
}

void ComboManager::update() {
    // At the initial level there is nothing to lose, so neither the expiry nor the gauge is
    // handled.
    if (internalLevel == initialComboValue)
        return;
    const float now = clock();
    if (resetTime < now) {
        if (onTimeExpire == onTimeExpireMode::FullReset) {
            CurrentComboValue(initialComboValue);
        } else {
            // The fraction is lost too: 2.7 falls to 1, not 1.7. The lower level then gets a full
            // time to live of its own.
            InternalLevel(std::max(initialComboValue, wholeLevel() - 1));
            restartTimeToLive();
        }
        refreshDisplay();
    }
    resetTimerFraction =
        currentTimeToLive != 0 ? 1 - (now - lastResetTime) / currentTimeToLive : 0.0f;
    if (comboTimerJauge)
        comboTimerJauge(resetTimerFraction);
}

void ComboManager::refreshDisplay() {
    const float value = CurrentComboValue();
    if (value == lastDisplayedComboValue)
        return;
    if (value > lastDisplayedComboValue && ToActivateOnLevelUp)
        ToActivateOnLevelUp->setActive(true);
    if (comboVisuals)
        comboVisuals->setActive(std::fabs(value) > 1e-5f);
    if (comboText)
        comboText->setText(comboPrefix + valueText(value));
    lastDisplayedComboValue = value;
}

}  // namespace Halvo
