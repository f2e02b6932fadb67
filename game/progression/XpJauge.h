#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/sched/Routine.h"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

namespace Halvo {

class UiImagePulse;
class XpManager;

/// The experience gauge: the level as text and the way to the next level as a fill. It shows
/// the experience manager's displayed values and animates them towards the real ones, so the
/// gauge of the game-over screen fills with what the match just earned.
class XpJauge : public engine::Component {
public:
    engine::Handle<UiImagePulse> LevelUpPulseScript;
    float animationDelay = 1;
    engine::Handle<engine::UiImage> jauge;
    engine::Handle<engine::UiText> text, textShadow;
    std::string valuePrefix;
    float catchUpBy = 1;
    /// Set once the first gauge of the run has shown the loaded save.
    static inline bool initalBootDone = false;

    /// The level-changed listener: animates towards the experience now held.
    void CheckForXpChange(int newLevel);
    void CheckForXpChange(int newLevel, bool playAnimation);
    void SetAfterLoading();
    void LevelUp();
    /// Raises the fill by `catchUpBy` per second, up to `fraction` (a lower one at once).
    void fillTo(float fraction);
    void setText(const std::string& txt);

    XpJauge() = default;
    XpJauge(const XpJauge&) = delete;
    XpJauge& operator=(const XpJauge&) = delete;
    /// Stops listening to the save's load even when the engine frees the object without its
    /// disable hook.
    ~XpJauge() override;

    void onEnable() override;
    void onDisable() override;

private:
    engine::Routine animate(int level, float fraction);
    engine::Routine checkNextFrame(int newLevel);
    float fill() const;
    void setFill(float value);

    engine::SubscriptionId levelListener_ = 0;
    engine::SubscriptionId loadListener_ = 0;
    engine::RoutineId animation_ = 0;
};

}  // namespace Halvo
