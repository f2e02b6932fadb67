#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "engine/scene/Component.h"
#include "engine/sched/Routine.h"

namespace engine {
class GameObject;
class TweenAnimation;
class UiText;
}  // namespace engine

namespace Halvo {

/// The non-blocking banner: a short animation with a text in one of four styles. Alerts that
/// arrive while one plays wait in a queue and follow one another. One for the whole run: the
/// first one created takes `instance`, a later copy destroys its own object at once.
class MessageAlert : public engine::Component {
public:
    enum class AlertType : std::int32_t {
        Information = 0,
        Error = 1,
        Achievement = 2,
        DailyObjective = 3
    };

    /// A queued alert.
    struct thisSpecs {
        std::string message;
        AlertType type = AlertType::Information;
    };

    /// The live banner; null before the first one is created and after it is gone.
    static inline MessageAlert* instance = nullptr;

    /// Queues an alert and shows it as soon as possible.
    static void Add(const std::string& message, AlertType type = AlertType::Information);
    /// While held, no new alert starts; releasing shows the next waiting one.
    static bool HoldMessages();
    static void HoldMessages(bool hold);

    /// Alerts waiting to be shown, oldest first.
    static std::deque<thisSpecs>& queue();

    // Scene links, set by the builder before the component is created.
    /// The banner's animation; its clip decides how long an alert stays on screen.
    engine::TweenAnimation* anim = nullptr;
    /// The audio manager's clip ("UiOpenPanel", ...) played with each alert; empty: none.
    std::string audioSource;
    engine::UiText* messageUI = nullptr;
    engine::GameObject* StyleInformation = nullptr;
    engine::GameObject* StyleError = nullptr;
    engine::GameObject* StyleAchievement = nullptr;
    engine::GameObject* StyleDailyObjectivet = nullptr;

    /// Starts the next alert, unless alerts are held, one is playing or none waits.
    void DisplayNext();
    /// Shows the decoration of `type` (Information for an unknown value) and hides the others.
    void SetStyle(AlertType type);
    /// Whether an alert is on screen.
    bool IsShowing() const;

    ~MessageAlert() override;
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    engine::Routine Show(thisSpecs alert);
    bool primary_ = false;
};

}  // namespace Halvo
