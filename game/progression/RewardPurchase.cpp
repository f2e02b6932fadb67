// Buying rewards with the currency: the checks, the confirmation and the charge.
#include "game/currency/IapMoney.h"
#include "game/progression/Reward.h"
#include "game/ui/Terms.h"

namespace Halvo {

Reward::BuyRefusal Reward::CanBuy() const {
    if (bought)
        return BuyRefusal::AlreadyBought;
    if (!IsRevealed())
        return BuyRefusal::NotRevealed;
    if (hasToBuyRankByRank && rank > 1) {
        const Reward* previous = getByIdAndRank(id, rank - 1);
        if (previous && !previous->bought)
            return BuyRefusal::PreviousRankNotOwned;
    }
    if (IapMoneyCost > 0 && IapMoney::Instance().Value() < IapMoneyCost)
        return BuyRefusal::NotEnoughMoney;
    return BuyRefusal::None;
}

bool Reward::Buy() {
    const BuyRefusal refusal = CanBuy();
    if (refusal == BuyRefusal::NotEnoughMoney) {
        // The account tells the player that the balance is short.
        IapMoney::Instance().QuerySpend(IapMoneyCost, "", nullptr);
        return false;
    }
    if (refusal != BuyRefusal::None)
        return false;
    if (IapMoneyCost <= 0)
        return BuyConfirmed();
    const std::string question =
        Terms::FormatNamed("general_ui/PurchaseWithIapConfirm",
                           {{"cost", IapMoney::GetNamedValue(IapMoneyCost, "yellow")},
                            {"purchasename", textRevealed}});
    // Found again by its pair when the answer comes: the list may have been rebuilt by then.
    IapMoney::Instance().QuerySpend(IapMoneyCost, question, [id = id, rank = rank] {
        if (Reward* r = getByIdAndRank(id, rank))
            r->BuyConfirmed();
    });
    return true;
}

bool Reward::BuyConfirmed() {
    // Checked again: the balance or the reward may have changed while the dialog was open.
    if (CanBuy() != BuyRefusal::None)
        return false;
    setAsBought();
    if (IapMoneyCost > 0)
        IapMoney::Instance().Spend(IapMoneyCost, "reward");
    return true;
}

void Reward::TakeFreeRewards() {
    // Registry order puts rank n before rank n + 1, so a free series is taken in one pass.
    for (Reward* r : thisSet()) {
        if (r->IapMoneyCost > 0 || r->CanBuy() != BuyRefusal::None)
            continue;
        r->setAsBought();
        r->shownAsNew = true;
    }
}

}  // namespace Halvo
