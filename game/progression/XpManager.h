#pragma once

#include <nlohmann/json.hpp>

#include <bit>
#include <cstdint>

#include "engine/core/Event.h"
#include "game/common/SafeInt.h"
#include "game/services/GameServices.h"

namespace Halvo {

/// The player's experience and level. `xp` holds both: its whole part is the level, its
/// fraction the progress towards the next one. The player sees a second scale, the displayed
/// experience, where level L is worth 80 + 20 × L² points. Experience is earned at the end of
/// each match from the counted play time, with a permanent bonus every player has and the
/// match's own bonus, and never more than one level per match.
class XpManager : public IExperience {
public:
    /// Raised with the previous level, before the new value is stored.
    using LevelChangeDelegateType = engine::Event<int>;

    /// The displayed breakdown of the last gain (read by the game-over screen).
    struct LastXpGain {
        int baseXp = 0;
        float multiplierTotal = 0;
        int bonusPercentTotal = 0;
        int bonusXpTotal = 0;
        int bonusXpPermanent = 0;
        int bonusXpNonPermanent = 0;
    };

    /// The save record (`version` is always written as 0 and never read).
    struct Save {
        int version = 0;
        float xp = 1;
        int permanentMultiplierAsPercent = 100;
        /// Field by field, the experience by its bits: 0 and -0 are written differently.
        bool operator==(const Save& o) const {
            return version == o.version &&
                   std::bit_cast<std::uint32_t>(xp) == std::bit_cast<std::uint32_t>(o.xp) &&
                   permanentMultiplierAsPercent == o.permanentMultiplierAsPercent;
        }
    };
    static_assert(sizeof(Save) == 12, "a new field joins Save::operator==");

    XpManager();
    ~XpManager() override;
    XpManager(const XpManager&) = delete;
    XpManager& operator=(const XpManager&) = delete;

    /// The live manager (the first one made that still exists), or null.
    static XpManager* Instance() { return instance; }
    /// Overwritten by every AddFromTimePlayed.
    static LastXpGain lastXpGain;

    LevelChangeDelegateType OnLevelChanged;

    /// The largest whole number not above `xp`.
    int Level() const override;
    float Xp() const override { return xp; }
    /// The only way the level moves: raises OnLevelChanged once when the whole part grows,
    /// stores the value, then asks for a save. A lower value lowers the level silently.
    void Xp(float value);
    /// Adds to Xp (the tutorial's fixed reward, the debug menu).
    void AddXp(float amount) override { Xp(xp + amount); }
    float CompletionFactorToNextLevel() const { return xp - static_cast<float>(Level()); }

    /// Displayed points of a whole level.
    int TotalXpForLevel(int level) const;
    /// Displayed points of the fraction `xpFloat` of `level`, rounded up.
    int GetFrontXpFromLevelAndXpFraction(int level, float xpFloat) const;
    /// Displayed points of a gain of `xpFloat` from the current experience, rounded down to a
    /// multiple of FrontXpRoundTo. What does not fit in the current level is valued at the next.
    int GetFrontXpValueFromXpFraction(float xpFloat) const;

    /// The match-end gain for `seconds` of counted play with the match's own bonus in percent;
    /// fills lastXpGain from the uncapped gain, then adds at most xpWonAtOnceCap.
    void AddFromTimePlayed(float seconds, int nonPermanentMultiplierAsPercent = 0) override;

    int PermanentMultiplierAsPercent() const { return permanentMultiplierAsPercentCurrent; }
    /// Stores min(value, permanentMultiplierAsPercentMax) and asks for a save.
    void PermanentMultiplierAsPercent(int value);
    bool HasPermanentXpBoost() const;
    /// True sets the maximum bonus, false sets 0 (both save).
    void HasPermanentXpBoost(bool on);

    /// The live manager's record; throws std::logic_error before the save manager's first load.
    static Save getSave();
    /// Restores the live manager (no level event, no save request). Another account's record
    /// also moves the displayed level and fill, so the gauge jumps instead of animating.
    static void Load(const Save& save, bool sameUser = true);

    float xp = 1;
    SafeInt permanentMultiplierAsPercentCurrent = 100;
    SafeInt permanentMultiplierAsPercentMax = 100;
    int levelDisplayed = 1;
    float CompletionFactorToNextLevelDisplayed = 0;

    float timeForFirstLevelUp = 60;
    float IgnoreFirstSecondsOfPlayTime = 20;
    float timeToAddPerLevel = 30;
    int frontXpOffset = 80;
    int frontXpMultiplier = 20;
    int FrontXpRoundTo = 5;
    float xpWonAtOnceCap = 1;

private:
    static inline XpManager* instance = nullptr;
};

void to_json(nlohmann::json& j, const XpManager::Save& s);
void from_json(const nlohmann::json& j, XpManager::Save& s);

}  // namespace Halvo
