#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class UiText;
}  // namespace engine

namespace Halvo {

class DailyObjective;
class Timer;

/// The day's objectives panel: the cumulative objective, the two challenges with the modes
/// they count in, what each pays, the completion bonus, and the countdown to the next day,
/// whose end runs the day check. Rebuilt each time it is shown; a new day reloads the menu.
class MenuGeneratorDailyObjective : public engine::Component {
public:
    using Text = engine::Handle<engine::UiText>;
    using Object = engine::Handle<engine::GameObject>;

    Text CumulativeText, CumulativeCompletionText, CumulativeIapMoneyValue;
    Object CumulativeCompletionImage;
    Text Challenge1Text, Challenge1AllowedGamemodes, Challenge1CompletionText,
        Challenge1IapMoneyValue;
    Object Challenge1CompletionImage;
    Text Challenge2Text, Challenge2AllowedGamemodes, Challenge2CompletionText,
        Challenge2IapMoneyValue;
    Object Challenge2CompletionImage;
    engine::Color allowedGamemodesSeparator{1, 0.8f, 0.3f, 1};
    Text GlobalIapMoneyValue;
    Object GlobalCompletionImage;
    engine::Handle<Timer> TimeLeft;
    /// Shown instead of the goals while the day has none (before its first check).
    Object noObjectives;
    /// Its text: the goals are on their way, or no game server answered the day check.
    Text noObjectivesText;
    /// The goal boxes, hidden while the day has none.
    std::vector<Object> objectiveBoxes;

    /// The day-changed listener: back to the main menu, which shows the new day.
    void ReloadMainMenu(int useless);

    void onEnable() override;
    void onDisable() override;

private:
    struct ChallengeFields {
        Text& text;
        Text& allowedGamemodes;
        Text& completionText;
        Text& iapMoneyValue;
        Object& completionImage;
    };
    void fillCumulative(DailyObjective& cumulative);
    void fillChallenge(DailyObjective* challenge, ChallengeFields fields);
    void armCountdown();
    void onFocus(bool gained);
    void showWhyNoObjectives();

    engine::SubscriptionId expiry_ = 0;
    engine::SubscriptionId dayChanged_ = 0;
    engine::SubscriptionId focus_ = 0;
    engine::SubscriptionId checkEnded_ = 0;
};

}  // namespace Halvo
