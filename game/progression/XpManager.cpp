/*
 * Keeps the experience number and turns play time into gains. AddFromTimePlayed computes a
 * fraction of a level, prices it in displayed points for lastXpGain, and hands the capped sum to
 * the Xp setter, which raises the level event, stores the value and requests a save. The bonus
 * setters request a save as well.
 */
#include "game/progression/XpManager.h"

#include <algorithm>
#include <cmath>

#include "game/persistence/SaveManager.h"

namespace Halvo {

XpManager::LastXpGain XpManager::lastXpGain;

XpManager::XpManager() {
    if (!instance)
        instance = this;
    // Displayed and real values start equal, so a gauge has nothing to animate until experience is
    // gained.
    levelDisplayed = Level();
    CompletionFactorToNextLevelDisplayed = CompletionFactorToNextLevel();
}

XpManager::~XpManager() {
    if (instance == this)
        instance = nullptr;
}

int XpManager::Level() const {
    return static_cast<int>(std::floor(xp));
}

void XpManager::Xp(float value) {
    // Listeners still read the previous level: xp changes only after the event.
    if (std::floor(value) > std::floor(xp))
        OnLevelChanged.invoke(Level());
    xp = value;
    RequestSave("data");
}

int XpManager::TotalXpForLevel(int level) const {
    return frontXpOffset + level * level * frontXpMultiplier;
}

int XpManager::GetFrontXpFromLevelAndXpFraction(int level, float xpFloat) const {
    return static_cast<int>(std::ceil(static_cast<float>(TotalXpForLevel(level)) * xpFloat));
}

// With the default settings, a gain of 0.25 at xp 1.875 splits into 0.125 at level 1 (100 points,
// 12.5 rounded up to 13) and 0.125 at level 2 (160 points, 20). The sum of 33 is rounded down to
// 30.
int XpManager::GetFrontXpValueFromXpFraction(float xpFloat) const {
    const int level = Level();
    const float inThisLevel = std::min(xpFloat, std::ceil(xp) - xp);
    const int b = GetFrontXpFromLevelAndXpFraction(level, inThisLevel);
    const int n = GetFrontXpFromLevelAndXpFraction(level + 1, xpFloat - inThisLevel);
    const float steps = std::floor(static_cast<float>(b + n) / static_cast<float>(FrontXpRoundTo));
    return FrontXpRoundTo * static_cast<int>(steps);
}

void XpManager::AddFromTimePlayed(float seconds, int nonPermanentMultiplierAsPercent) {
    const int permanent = permanentMultiplierAsPercentCurrent;
    const int own = nonPermanentMultiplierAsPercent;
    // Play shorter than the ignored time counts as zero instead of taking experience away.
    const float counted = std::max(0.0f, seconds - IgnoreFirstSecondsOfPlayTime);
    // With the defaults, 80 seconds count as 60: a whole level at level 1 (60 / 60), but half of
    // one at level 3 (60 / 120).
    const float g =
        counted / (timeForFirstLevelUp + timeToAddPerLevel * static_cast<float>(Level() - 1));

    LastXpGain gain;
    gain.baseXp = GetFrontXpValueFromXpFraction(g);
    gain.multiplierTotal = static_cast<float>(own) * 0.01f + static_cast<float>(permanent) * 0.01f;
    gain.bonusPercentTotal = own + permanent;
    // Each bonus is priced and rounded on its own, so bonusXpTotal can differ from pricing both
    // together.
    gain.bonusXpNonPermanent = GetFrontXpValueFromXpFraction(static_cast<float>(own) * 0.01f * g);
    gain.bonusXpPermanent =
        GetFrontXpValueFromXpFraction(g * static_cast<float>(permanent) * 0.01f);
    gain.bonusXpTotal = gain.bonusXpNonPermanent + gain.bonusXpPermanent;
    lastXpGain = gain;

    // A base gain of 0.5 with a 100 percent bonus adds 1; a base of 1 would add 2 and is cut to
    // the cap. The breakdown is stored beforehand, so level listeners already see it.
    Xp(xp + std::min(g + g * gain.multiplierTotal, xpWonAtOnceCap));
}

void XpManager::PermanentMultiplierAsPercent(int value) {
    permanentMultiplierAsPercentCurrent = std::min(value, permanentMultiplierAsPercentMax.value());
    RequestSave("data");
}

bool XpManager::HasPermanentXpBoost() const {
    return permanentMultiplierAsPercentCurrent == permanentMultiplierAsPercentMax;
}

void XpManager::HasPermanentXpBoost(bool on) {
    PermanentMultiplierAsPercent(on ? permanentMultiplierAsPercentMax.value() : 0);
}

}  // namespace Halvo
