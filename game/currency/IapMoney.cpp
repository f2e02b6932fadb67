#include "game/currency/IapMoney.h"

#include "engine/platform/Localization.h"

#include <memory>
#include <stdexcept>

#include "game/persistence/SaveManager.h"
#include "game/services/GameServices.h"
#include "game/services/Services.h"
#include "game/ui/ConfirmBox.h"
#include "game/ui/Terms.h"

namespace Halvo {
namespace {

std::unique_ptr<IapMoney>& slot() {
    static std::unique_ptr<IapMoney> account;
    return account;
}

void sendEvent(const std::string& eventName, AnalyticsParameters params) {
    if (auto* analytics = Service<IAnalytics>())
        analytics->Send(eventName, params);
}

}  // namespace

IapMoney& IapMoney::Instance() {
    auto& account = slot();
    // The constructor is private, so std::make_unique could not call it.
    if (!account)
        account.reset(new IapMoney());
    return *account;
}

void IapMoney::ResetForNewRun() {
    // This destroys the account together with its OnChange listeners. A reference taken from
    // Instance() before must not be used afterwards.
    slot().reset();
}

void IapMoney::Value(int value) {
    _safeValue = value;
    RequestSave("data");
}

void IapMoney::SetDefaultValue(int defaultValue) {
    if (!SaveManager::hasLoadedOnce)
        Value(defaultValue);
}

void IapMoney::SetName(const std::string& singular, const std::string& plural) {
    name = singular;
    namePlural = plural;
}

std::string IapMoney::GetNamedValue(int value, const std::optional<std::string>& textColor) {
    const IapMoney& account = Instance();
    // The language's plural rule decides (English says "0 stars", French "0 étoile"); without
    // a localisation, amounts below 2 take the singular.
    const auto* localization = Service<engine::Localization>();
    const bool singular =
        localization ? localization->rules().pluralCategory(value) == "one" : value < 2;
    const std::string amount =
        localization ? localization->rules().number(value) : std::to_string(value);
    std::string text = amount + "\u00A0" + (singular ? account.name : account.namePlural);
    if (textColor)
        return "<color=" + *textColor + ">" + text + "</color>";
    return text;
}

void IapMoney::notify(int variation) {
    OnChange.invoke(variation);
}

void IapMoney::Spend(int cost, const std::string& source) {
    // A cost of 0 passes, so it still sends the event and tells the listeners, unlike a gain of 0
    // in Win.
    if (cost < 0)
        return;
    // Storing first makes resultingBalance the balance after the spend: 10 less a cost of 3
    // reports 7, and listeners get -3. The balance can go below zero here, so callers that mind
    // must compare it first, as QuerySpend does.
    Value(Value() - cost);
    spent += cost;
    sendEvent("iapMoneyDown",
              {{"source", "spent_" + source}, {"amount", cost}, {"resultingBalance", Value()}});
    notify(-cost);
}

void IapMoney::Win(int moneyValue, const std::string& source) {
    if (moneyValue <= 0)
        return;
    Value(Value() + moneyValue);
    sendEvent("iapMoneyUp", {{"source", "won_" + source},
                             {"amount", moneyValue},
                             {"thisSourceTotal", 0},
                             {"resultingBalance", Value()}});
    notify(moneyValue);
}

void IapMoney::AddFromAdWatch(int moneyValue) {
    Value(Value() + moneyValue);
    // This counts advertisements, not stars: a payout of 3 adds 1.
    ++wonFromAdWatchTotal;
    sendEvent("iapMoneyUp", {{"source", "adWatched"},
                             {"amount", moneyValue},
                             {"thisSourceTotal", wonFromAdWatchTotal},
                             {"resultingBalance", Value()}});
    notify(moneyValue);
}

void IapMoney::AddFromRating(int moneyValue) {
    Value(Value() + moneyValue);
    sendEvent("iapMoneyUp", {{"source", "gameRated"},
                             {"amount", moneyValue},
                             {"thisSourceTotal", moneyValue},
                             {"resultingBalance", Value()}});
    notify(moneyValue);
}

void IapMoney::QuerySpend(int cost, const std::string& confirmMessage,
                          std::function<void()> onSuccess, std::function<void()> onFail,
                          std::function<void()> onNoEnoughMoney) {
    // A balance equal to the cost is enough. On the short path neither onSuccess nor onFail is
    // called.
    if (Value() < cost) {
        if (onNoEnoughMoney) {
            onNoEnoughMoney();
        } else {
            // Nobody handles the short balance: the player still learns why nothing happened.
            ConfirmBox::Information(
                Terms::Format("general_ui/NotEnoughMoney", {GetNamedValue(cost, "yellow")}));
        }
        return;
    }
    ConfirmBox::IapSpendConfirm(confirmMessage, cost, std::move(onSuccess), std::move(onFail));
}

IapMoney::Save IapMoney::getSave() {
    // Before the first load the account does not hold the player's stored values, so a record made
    // then could replace them with starting ones.
    if (!SaveManager::hasLoadedOnce)
        throw std::logic_error("Trying to save a persistent object not loaded");
    const IapMoney& account = Instance();
    return {account.Value(), account.wonFromAdWatchTotal, account.spent};
}

void IapMoney::Load(const Save& save, bool sameUser) {
    IapMoney& account = Instance();
    // This goes through Value(int), so a load also asks for a save.
    account.Value(save.Value);
    account.wonFromAdWatchTotal = save.wonFromAdWatchTotal;
    account.spent = save.spent;
    // If the counters show 5 and the record holds 12, the same user's stay at 5 for now, while
    // another user's become 12 at once.
    if (!sameUser)
        account.valueDisplayed = save.Value;
}

}  // namespace Halvo
