#pragma once

#include <functional>
#include <limits>
#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/common/TextField.h"

namespace Halvo {

/// The combo meter: removals in quick succession raise a fractional level whose whole part,
/// times a per-level value, is added to (or multiplies) the score of the next removals. The level
/// falls back when no removal comes within a time that shrinks as the level grows.
class ComboManager : public engine::Component {
public:
    enum class Modes { Multiplier = 0, Additional = 1 };
    enum class onTimeExpireMode { FullReset = 0, OneLevelDecrease = 1 };
    using FillDisplay = std::function<void(float)>;

    // Scene values; the defaults apply when the scene does not change them.
    Modes mode = Modes::Additional;
    onTimeExpireMode onTimeExpire = onTimeExpireMode::OneLevelDecrease;
    float timeToLive = 8;
    float timeToLiveFactorPerLevel = 0.95f;
    float perLevelFrontValue = 1;
    float initialComboValue = 0;
    engine::Handle<engine::GameObject> ToActivateOnLevelUp;
    engine::Handle<engine::GameObject> comboVisuals;
    engine::Handle<TextField> comboText;
    /// The gauge of the time left, fed with the remaining fraction.
    FillDisplay comboTimerJauge;

    // State.
    float currentTimeToLive = 0;
    /// The ceiling of the level; replaced at creation by the common parameter ComboMaxValue.
    float ComboMaxValue = 5;
    float internalLevel = 0;
    std::string comboPrefix;
    float resetTime = std::numeric_limits<float>::max();
    float lastResetTime = std::numeric_limits<float>::max();
    float resetTimerFraction = 1;
    float lastDisplayedComboValue = -1;

    /// perLevelFrontValue × floor(internalLevel).
    float CurrentComboValue() const;
    /// Sets the level to v ÷ min(perLevelFrontValue, ComboMaxValue) (0 when the ceiling is 0).
    void CurrentComboValue(float v);
    float InternalLevel() const { return internalLevel; }
    /// Stores min(v, ComboMaxValue).
    void InternalLevel(float v);

    /// Raises the level by `levelFraction`, restarts the time to live, refreshes the display.
    void increaseByLevelFraction(float levelFraction);
    /// The score of a removal with the combo applied.
    int getScore(int baseScore) const;

    void awake() override;
    void start() override;
    void update() override;

private:
    /// floor(internalLevel), taking a level a rounding error short of a whole one as that one.
    float wholeLevel() const;
    float clock() const;
    void restartTimeToLive();
    void refreshDisplay();
};

}  // namespace Halvo
