#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Toggle;
class UiImage;
class UiText;
}  // namespace engine

namespace Halvo {

class Reward;

enum class RewardButtonState { NullState, Hidden, ForSale, Off, On, AlwaysOn };

/// One line of the rewards list. Once setReward has run, the line is named
/// "Rewards/<id>-<rank>", its buy button "Rewards/<id>-<rank>/Buy" and its on/off switch
/// "Rewards/<id>-<rank>/Toggle", so that scripts can tap them.
class MenuRewardButton : public engine::Component {
public:
    Reward* reward = nullptr;
    engine::UiImage* bgColor = nullptr;
    engine::UiText* rewardName = nullptr;
    engine::UiText* helpText = nullptr;
    engine::UiText* level = nullptr;
    engine::UiText* cost = nullptr;
    engine::GameObject* stateObject = nullptr;  // the on/off area
    engine::GameObject* lockedIcon = nullptr;
    engine::Toggle* activateButton = nullptr;
    engine::GameObject* buyButton = nullptr;
    engine::UiImage* icon = nullptr;
    int currentPlayerXP = 0;
    engine::Color colorForSale{0.5f, 0.5f, 0.5f, 1};
    engine::Color colorOff{0, 0, 0, 1};
    engine::Color colorOn{1, 0, 1, 1};
    engine::Color colorHidden{0, 1, 1, 1};
    RewardButtonState buttonState = RewardButtonState::NullState;

    /// Shows `r`: takes it when it is free and revealed, picks the state, fills the texts and
    /// names the line. The line joins the current list's buttons.
    void setReward(Reward* r);
    /// Shows and hides the parts of the line for `newButtonState` and tints it.
    void buttonChange(RewardButtonState newButtonState);
    /// The switch moved: the reward follows it (an always-active one ignores it).
    void Activate(bool on);
    /// Asks the player to confirm the price; a short balance is the account's to tell.
    void Buy();
    /// The confirmed purchase: takes the reward, charges it and offers the next rank. Nothing
    /// when the reward can no longer be bought (already owned after a second confirmation).
    void BuyConfirmed();

    void onDestroy() override;

    /// The buttons of the current list, in creation order.
    static std::vector<engine::Handle<MenuRewardButton>>& thisSet();
    /// Starts a new, empty list of buttons.
    static void Empty();

private:
    RewardButtonState ownedState() const;
    void fillTexts(bool hidden);
    void nameParts();
    static MenuRewardButton* listed(int id, int rank);
};

}  // namespace Halvo
