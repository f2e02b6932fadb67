#include <nlohmann/json.hpp>

#include <deque>
#include <limits>
#include <optional>
#include <string>

#include "game/persistence/SaveManager.h"

namespace Halvo {
namespace {

struct Totals {
    long long owned = 0;  // everything ever owned: balance + spent
    int spent = 0;
    float gameplayTime = 0;
};

// Reads the three numbers a comparison needs while the document streams past, building no
// tree: the same lenient reads as the save's loaders (a member missing or of the wrong type
// counts as absent, and of a repeated member the last one counts).
class TotalsReader : public nlohmann::json_sax<nlohmann::json> {
public:
    std::optional<Totals> totals() const {
        if (!isObject_)
            return std::nullopt;
        Totals t;
        t.spent = spent_.value_or(0);
        t.owned = static_cast<long long>(value_.value_or(0)) + t.spent;
        t.gameplayTime = gameplayTime_.value_or(0.0f);
        return t;
    }

    bool null() override { return scalar(); }
    bool boolean(bool) override { return scalar(); }
    bool number_integer(number_integer_t v) override { return integer(v, v); }
    bool number_unsigned(number_unsigned_t v) override {
        return integer(v > static_cast<number_unsigned_t>(std::numeric_limits<long long>::max())
                           ? std::numeric_limits<long long>::max()
                           : static_cast<long long>(v),
                       static_cast<double>(v));
    }
    bool number_float(number_float_t v, const string_t&) override {
        if (!scalar())
            return false;
        if (depth_ == 1 && top_ == Top::GameplayTime)
            gameplayTime_ = finiteFloat(v);
        return true;
    }
    bool string(string_t&) override { return scalar(); }
    bool binary(binary_t&) override { return scalar(); }
    bool start_object(std::size_t) override {
        if (depth_ == 0)
            isObject_ = true;
        ++depth_;
        return true;
    }
    bool end_object() override {
        --depth_;
        if (depth_ == 1)
            top_ = Top::Other;
        return true;
    }
    bool start_array(std::size_t) override {
        ++depth_;
        return true;
    }
    bool end_array() override {
        --depth_;
        return true;
    }
    bool key(string_t& k) override {
        if (depth_ == 1) {
            top_ = k == "IapMoney"       ? Top::Money
                   : k == "gameplayTime" ? Top::GameplayTime
                                         : Top::Other;
            if (top_ == Top::Money)
                value_.reset(), spent_.reset();  // a repeated member replaces the first
            if (top_ == Top::GameplayTime)
                gameplayTime_.reset();
        } else if (depth_ == 2 && top_ == Top::Money) {
            money_ = k == "Value" ? Money::Value : k == "spent" ? Money::Spent : Money::Other;
            if (money_ == Money::Value)
                value_.reset();
            if (money_ == Money::Spent)
                spent_.reset();
        }
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        isObject_ = false;
        return false;
    }

private:
    enum class Top { Other, Money, GameplayTime };
    enum class Money { Other, Value, Spent };

    static std::optional<float> finiteFloat(double v) {
        if (!(v >= -std::numeric_limits<float>::max() && v <= std::numeric_limits<float>::max()))
            return std::nullopt;
        return static_cast<float>(v);
    }
    bool scalar() { return depth_ > 0; }  // a document that is a bare value is no save
    bool integer(long long v, double asNumber) {
        if (!scalar())
            return false;
        if (depth_ == 1 && top_ == Top::GameplayTime)
            gameplayTime_ = finiteFloat(asNumber);
        if (depth_ == 2 && top_ == Top::Money && money_ != Money::Other) {
            std::optional<int> in;
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
                in = static_cast<int>(v);
            (money_ == Money::Value ? value_ : spent_) = in;
        }
        return true;
    }

    int depth_ = 0;
    bool isObject_ = false;
    Top top_ = Top::Other;
    Money money_ = Money::Other;
    std::optional<int> value_, spent_;
    std::optional<float> gameplayTime_;
};

std::optional<Totals> parsedTotalsOf(const std::string& text) {
    if (text.empty())
        return std::nullopt;
    ++SaveManager::documentsCompared;
    TotalsReader reader;
    if (!nlohmann::json::sax_parse(text, &reader))
        return std::nullopt;
    return reader.totals();
}

// A sync compares the cloud's copy with the local save, and the next sync's cloud copy is
// most often the local save of this one: the totals of the last texts are kept. Three, so
// that the new local save, looked up first, does not push out the one the cloud now holds.
std::optional<Totals> totalsOf(const std::string& text) {
    struct Known {
        std::string text;
        std::optional<Totals> totals;
    };
    static std::deque<Known> known;
    for (const Known& k : known) {
        if (k.text == text)
            return k.totals;
    }
    std::optional<Totals> totals = parsedTotalsOf(text);
    known.push_back({text, totals});
    if (known.size() > 3)
        known.pop_front();
    return totals;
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
