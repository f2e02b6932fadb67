/*
 * Drives one line of the rewards list, from its first display to its purchase. setReward works out
 * a state from the reward and the player's level, and buttonChange turns that state into visible
 * parts and a tint. Buy and Activate act on the reward first and then move the line to its new
 * state. The lines also share a static list of handles, through which one rank finds its
 * neighbour: the previous one to know whether it may be sold, the next one to offer it after a
 * purchase.
 */
#include "game/progression/MenuRewardButton.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/currency/IapMoney.h"
#include "game/progression/Reward.h"
#include "game/ui/ListIcon.h"
#include "game/ui/ListTexts.h"
#include "game/ui/Terms.h"

namespace Halvo {
namespace {

// Accepts null, since a template may leave parts out, and skips the call when the object is
// already in the wanted state.
void show(engine::GameObject* object, bool on) {
    if (object && object->activeSelf() != on)
        object->setActive(on);
}

std::string pairName(const Reward& r) {
    return "Rewards/" + std::to_string(r.id) + "-" + std::to_string(r.rank);
}

}  // namespace

std::vector<engine::Handle<MenuRewardButton>>& MenuRewardButton::thisSet() {
    static std::vector<engine::Handle<MenuRewardButton>> buttons;
    return buttons;
}

void MenuRewardButton::Empty() {
    thisSet() = {};
}

// Skips handles whose button is gone and buttons with no reward yet; null means that the list has
// no line for this pair.
MenuRewardButton* MenuRewardButton::listed(int id, int rank) {
    for (const auto& handle : thisSet()) {
        MenuRewardButton* b = handle.get();
        if (b && b->reward && b->reward->id == id && b->reward->rank == rank)
            return b;
    }
    return nullptr;
}

// Needs a reward. Always-active is tested first, so such a reward never gets the on/off switch.
RewardButtonState MenuRewardButton::ownedState() const {
    if (reward->IsAlwaysActive())
        return RewardButtonState::AlwaysOn;
    return reward->Active() ? RewardButtonState::On : RewardButtonState::Off;
}

void MenuRewardButton::setReward(Reward* r) {
    reward = r;
    if (!reward)
        return;
    // At level 4 a reward revealed at 5 is hidden, and one revealed at 4 is not.
    const bool hidden = currentPlayerXP < reward->revealAtLevel;
    if (!hidden) {
        if (reward->IapMoneyCost == 0 && !reward->bought)
            reward->setAsBought();
        reward->shownAsNew = true;
    }
    RewardButtonState state = RewardButtonState::Hidden;
    // Read after the free reward was taken above, so that one shows as owned at once. A bought
    // reward shows as owned even when its level is not reached.
    if (reward->bought) {
        state = ownedState();
    } else if (!hidden) {
        // The previous rank must already be in the list, so lines have to be filled in rank order.
        // If it is not listed or not bought, the state stays Hidden, but the texts below are still
        // the revealed ones.
        const MenuRewardButton* previous =
            reward->rank > 1 ? listed(reward->id, reward->rank - 1) : nullptr;
        if (reward->rank == 1 || (previous && previous->reward->bought))
            state = RewardButtonState::ForSale;
    }
    fillTexts(hidden && !reward->bought);
    if (icon)
        ListIcon::setIfPresent(*icon, "Sprites/Rewards/" + reward->nameOfSpriteResourceInUi);
    nameParts();
    thisSet().emplace_back(this);
    // Comes last: a new line is in NullState, so this first change is not taken for a repeat and
    // sets up the parts.
    buttonChange(state);
}

void MenuRewardButton::fillTexts(bool hidden) {
    // The template's font sizes are the largest; long texts (French) are set smaller.
    if (rewardName) {
        // Ranks above 1 show only their number, so the third rank of a series reads "3" under the
        // full name of the first.
        ListTexts::setFitted(*rewardName,
                             hidden             ? reward->textHidden
                             : reward->rank > 1 ? std::to_string(reward->rank)
                                                : reward->textRevealed,
                             rewardName->fontSize);
    }
    if (helpText) {
        ListTexts::setFitted(*helpText, hidden ? "" : reward->textHelp, helpText->fontSize);
        show(&helpText->gameObject(), !hidden);
    }
    if (level) {
        ListTexts::setFitted(
            *level, Terms::Format("rewards/Level", {std::to_string(reward->revealAtLevel)}),
            level->fontSize);
    }
}

void MenuRewardButton::nameParts() {
    const std::string name = pairName(*reward);
    gameObject().setName(name);
    if (buyButton)
        buyButton->setName(name + "/Buy");
    if (activateButton)
        activateButton->gameObject().setName(name + "/Toggle");
}

void MenuRewardButton::buttonChange(RewardButtonState s) {
    // A repeated state changes nothing, so callers need not compare first.
    if (s == buttonState)
        return;
    show(lockedIcon, s == RewardButtonState::Hidden);
    if (activateButton)
        show(&activateButton->gameObject(),
             s == RewardButtonState::Off || s == RewardButtonState::On);
    show(buyButton, s == RewardButtonState::ForSale);
    // On and AlwaysOn keep this colour; the other displayed states replace it below.
    engine::Color tint = colorOn;
    switch (s) {
        case RewardButtonState::Hidden:
            if (level)
                show(&level->gameObject(), false);
            tint = colorHidden;
            break;
        case RewardButtonState::Off:
            tint = colorOff;
            if (activateButton)
                activateButton->setIsOn(false, false);
            break;
        case RewardButtonState::On:
            if (activateButton)
                activateButton->setIsOn(true, false);
            break;
        case RewardButtonState::AlwaysOn:
            show(stateObject, false);
            break;
        case RewardButtonState::ForSale:
            if (cost)
                cost->text = std::to_string(reward->IapMoneyCost);
            tint = colorForSale;
            break;
        case RewardButtonState::NullState:
            break;
    }
    if (bgColor)
        bgColor->color = tint;
    buttonState = s;
}

void MenuRewardButton::Activate(bool on) {
    if (!reward || !reward->bought)
        return;
    reward->Active(on);
    buttonChange(on ? RewardButtonState::On : RewardButtonState::Off);
}

void MenuRewardButton::Buy() {
    // Only a line on offer reacts, so a tap on a line already bought does nothing.
    if (!reward || buttonState != RewardButtonState::ForSale)
        return;
    if (reward->CanBuy() != Reward::BuyRefusal::None || reward->IapMoneyCost <= 0) {
        // Refusals (a short balance is told by the account) and free rewards need no question.
        if (reward->Buy())
            buttonChange(ownedState());
        return;
    }
    const std::string question =
        Terms::FormatNamed("general_ui/PurchaseWithIapConfirm",
                           {{"cost", IapMoney::GetNamedValue(reward->IapMoneyCost, "yellow")},
                            {"purchasename", reward->textRevealed}});
    // The list may have been rebuilt while the question was open: the line is found again.
    engine::Handle<MenuRewardButton> self(this);
    const int id = reward->id;
    const int rank = reward->rank;
    IapMoney::Instance().QuerySpend(reward->IapMoneyCost, question, [self, id, rank] {
        // Three cases: the same line still exists, a rebuilt list has another line for the reward,
        // or no line is left and the reward is bought without any display.
        if (MenuRewardButton* b = self.get()) {
            b->BuyConfirmed();
        } else if (MenuRewardButton* again = listed(id, rank)) {
            again->BuyConfirmed();
        } else if (Reward* r = Reward::getByIdAndRank(id, rank)) {
            r->BuyConfirmed();
        }
    });
}

void MenuRewardButton::BuyConfirmed() {
    if (!reward || !reward->BuyConfirmed())
        return;
    buttonChange(ownedState());
    // The next rank was held back only by this one. After buying rank 1 of id 3, the line for rank
    // 2, if listed, goes on sale.
    if (MenuRewardButton* next = listed(reward->id, reward->rank + 1))
        next->buttonChange(RewardButtonState::ForSale);
}

void MenuRewardButton::onDestroy() {
    auto& set = thisSet();
    // Also drops other dead handles, and keeps the rest in creation order.
    set.erase(std::remove_if(set.begin(), set.end(),
                             [this](const auto& h) { return !h || h.get() == this; }),
              set.end());
}

}  // namespace Halvo
