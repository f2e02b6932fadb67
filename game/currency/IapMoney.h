#pragma once

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Event.h"
#include "game/common/SafeInt.h"

namespace Halvo {

/// The game's one soft currency, shown as stars. One account for the whole run, made on first
/// use of Instance(). Every change of the balance goes through Value(int), which asks for a
/// save; gains and spends also send an analytics event and tell the listeners of OnChange.
class IapMoney {
public:
    /// Told of every gain (positive) or spend (negative) with the signed variation.
    using IapOnChangeDelegate = engine::Event<int>;

    /// The save record, by field name.
    struct Save {
        int Value = 0;
        int wonFromAdWatchTotal = 0;
        int spent = 0;
        bool operator==(const Save&) const = default;
    };

    static IapMoney& Instance();
    /// Starts the account afresh (a new run in the same process: tests, the headless runner).
    static void ResetForNewRun();

    int Value() const { return _safeValue; }
    /// Stores the balance and asks for a save.
    void Value(int value);

    /// The balance becomes `defaultValue` only while no save has been loaded.
    void SetDefaultValue(int defaultValue);
    /// The display names for amounts below 2 and from 2 on.
    void SetName(const std::string& singular, const std::string& plural);
    /// "N", a non-breaking space and the singular or plural name; wrapped in a colour tag when
    /// `textColor` is given.
    static std::string GetNamedValue(int value, const std::optional<std::string>& textColor);

    /// Takes `cost` (never refused for lack of funds; a negative cost is ignored).
    void Spend(int cost, const std::string& sourceForAnalytics = "unspecified");
    /// A gain from play; amounts of 0 or less are ignored.
    void Win(int moneyValue, const std::string& sourceForAnalytics = "unspecified");
    /// The pay-out of one rewarded advertisement.
    void AddFromAdWatch(int moneyValue);
    /// The thanks for rating the game.
    void AddFromRating(int moneyValue);

    /// Asks the player to confirm a spend of `cost`. Never changes the balance itself:
    /// `onSuccess` must call Spend. A balance below the cost runs `onNoEnoughMoney`, or tells
    /// the player so when none is given.
    void QuerySpend(int cost, const std::string& confirmMessage, std::function<void()> onSuccess,
                    std::function<void()> onFail = nullptr,
                    std::function<void()> onNoEnoughMoney = nullptr);

    /// The save record; throws std::logic_error before the save manager's first load.
    static Save getSave();
    /// Restores the account from a record. Another account's save makes the counters jump to
    /// the new balance instead of counting towards it. OnChange is not told.
    static void Load(const Save& save, bool sameUser = true);

    int wonFromAdWatchTotal = 0;
    int spent = 0;
    IapOnChangeDelegate OnChange;
    /// The value every on-screen counter shows right now (they share it).
    int valueDisplayed = 0;
    std::string name;
    std::string namePlural;

private:
    IapMoney() = default;
    void notify(int variation);

    SafeInt _safeValue;
};

void to_json(nlohmann::json& j, const IapMoney::Save& s);
void from_json(const nlohmann::json& j, IapMoney::Save& s);

}  // namespace Halvo
