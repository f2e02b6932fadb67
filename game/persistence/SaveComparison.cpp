/*
 * Decides which of two plain JSON save documents holds more progress. Totals are compared in
 * order: money ever owned, then play time, then money spent, where a later figure counts only if
 * the earlier ones are equal. A text that is not a JSON object loses to one that is.
 */
#include <nlohmann/json.hpp>

#include "game/persistence/JsonFields.h"
#include "game/persistence/SaveManager.h"

namespace Halvo {
namespace {

struct Totals {
    long long owned = 0;  // everything ever owned: balance + spent
    int spent = 0;
    float gameplayTime = 0;
};

std::optional<Totals> totalsOf(const std::string& text) {
    if (text.empty())
        return std::nullopt;
    // With exceptions off, a malformed text parses to a discarded value, which the object check
    // below turns away.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object())
        return std::nullopt;
    Totals t;
    int value = 0;
    if (const nlohmann::json* money = JsonFields::member(doc, "IapMoney")) {
        JsonFields::read(*money, "Value", value);
        JsonFields::read(*money, "spent", t.spent);
    }
    // Widened before adding, so two large ints cannot overflow. A balance of 30 with 70 spent
    // gives 100 and beats an unspent 90, so spending does not make a save look worse.
    t.owned = static_cast<long long>(value) + t.spent;
    JsonFields::read(doc, "gameplayTime", t.gameplayTime);
    return t;
}

}  // namespace

SavingCompareResult SaveManager::WhichSaveIsBetter(const std::string& first,
                                                   const std::string& second) {
    const auto a = totalsOf(first);
    const auto b = totalsOf(second);
    if (!a)
        return b ? SavingCompareResult::SecondIsBetter : SavingCompareResult::Same;
    if (!b)
        return SavingCompareResult::FirstIsBetter;
    if (a->owned != b->owned)
        return a->owned > b->owned ? SavingCompareResult::FirstIsBetter
                                   : SavingCompareResult::SecondIsBetter;
    if (a->gameplayTime != b->gameplayTime)
        return a->gameplayTime > b->gameplayTime ? SavingCompareResult::FirstIsBetter
                                                 : SavingCompareResult::SecondIsBetter;
    if (a->spent == b->spent)
        return SavingCompareResult::Same;
    return a->spent > b->spent ? SavingCompareResult::FirstIsBetter
                               : SavingCompareResult::SecondIsBetter;
}

bool SaveManager::IsFirstBetterThanSecond(const std::string& first, const std::string& second) {
    // A tie counts for the first, also when neither text is readable.
    return WhichSaveIsBetter(first, second) != SavingCompareResult::SecondIsBetter;
}

}  // namespace Halvo
