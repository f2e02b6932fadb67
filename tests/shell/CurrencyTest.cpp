#include <gtest/gtest.h>

#include "engine/platform/Localization.h"

#include "engine/scene/Engine.h"
#include "engine/ui/UiText.h"
#include "game/currency/IapMoney.h"
#include "game/currency/UiIapMoneyText.h"
#include "game/services/GameServices.h"
#include "game/ui/ConfirmBox.h"
#include "tests/support/ForgottenRun.h"
#include "tests/support/SaveProbe.h"
#include "tests/support/TestLanguages.h"

using namespace Halvo;

namespace {

class CurrencyTest : public ::testing::Test {
protected:
    ForgottenRun forgotten;  // class-wide state: forgotten before the test and after it
    void SetUp() override {
        doubles.registerIn(engine);
        saves.loaded = true;
        IapMoney::Instance().SetName("star", "stars");
    }
    IapMoney& account() { return IapMoney::Instance(); }

    engine::Engine engine;
    GameServices doubles = GameServices::Recording();
    SaveProbe saves;
};

}  // namespace

TEST_F(CurrencyTest, NamedValuesTakeTheSingularBelowTwo) {
    EXPECT_EQ(IapMoney::GetNamedValue(1, std::nullopt), "1\u00A0star");
    EXPECT_EQ(IapMoney::GetNamedValue(0, std::nullopt), "0\u00A0star");
    EXPECT_EQ(IapMoney::GetNamedValue(2, "yellow"), "<color=yellow>2\u00A0stars</color>");
}

TEST_F(CurrencyTest, WithALocalisationTheLanguagesPluralRuleAndSeparatorsDecide) {
    TestLanguages languages(engine);
    engine::Localization& tables = languages.tables();
    struct Case {
        const char* code;
        int value;
        std::string text;
    };
    const Case cases[] = {
        {"en", 0, "0\u00A0stars"},
        {"en", 1, "1\u00A0star"},
        {"en", 1000, "1,000\u00A0stars"},
        {"fr", 0, "0\u00A0étoile"},
        {"fr", 1, "1\u00A0étoile"},
        {"fr", 2, "2\u00A0étoiles"},
        {"fr", 1000, "1\u202f000\u00A0étoiles"},
    };
    for (const Case& c : cases) {
        tables.setLanguage(c.code);
        account().SetName(tables.text("keyword/Star_One"), tables.text("keyword/Star_Many"));
        EXPECT_EQ(IapMoney::GetNamedValue(c.value, std::nullopt), c.text) << c.code << c.value;
    }
    engine.setService<engine::Localization>(nullptr);
    account().SetName("star", "stars");
}

TEST_F(CurrencyTest, GainsAndSpendsChangeTheBalanceSendTheirEventAndTellTheListeners) {
    std::vector<int> told;
    account().OnChange.add([&told](int v) { told.push_back(v); });
    account().Value(10);
    account().Win(0);
    account().Win(-5);
    account().Spend(-3);
    EXPECT_EQ(doubles.log->count("analytics"), 0u) << "invalid amounts do nothing at all";
    // Zero is a valid spend though not a valid gain, so this call reaches both the log and the
    // listeners.
    account().Spend(0, "reward");
    account().AddFromAdWatch(10);
    account().AddFromAdWatch(10);
    account().Win(4, "dailyObjective");
    EXPECT_EQ(account().Value(), 34);
    EXPECT_EQ(account().wonFromAdWatchTotal, 2);
    // Listeners get the amount, not the balance, and setting the balance to 10 tells them nothing.
    // The sum 10 - 0 + 10 + 10 + 4 gives the 34 above.
    EXPECT_EQ(told, (std::vector<int>{0, 10, 10, 4}));
    EXPECT_TRUE(doubles.log->contains("analytics iapMoneyDown source=spent_reward amount=0"));
    // For ads the source total counts views, not stars: two views, 20 stars gained.
    EXPECT_TRUE(doubles.log->contains(
        "analytics iapMoneyUp source=adWatched amount=10 thisSourceTotal=2 resultingBalance=30"));
    EXPECT_TRUE(doubles.log->contains("analytics iapMoneyUp source=won_dailyObjective amount=4"));
}

TEST_F(CurrencyTest, TheDefaultOnlyAppliesBeforeAnyLoad) {
    account().Value(40);
    account().SetDefaultValue(15);
    EXPECT_EQ(account().Value(), 40);
    saves.loaded = false;
    account().SetDefaultValue(15);
    EXPECT_EQ(account().Value(), 15);
}

TEST_F(CurrencyTest, ASpendIsAskedWhenTheBalanceCoversItAndRefusedOtherwise) {
    account().Value(5);
    bool shortOfMoney = false;
    account().QuerySpend(6, "buy?", nullptr, nullptr, [&shortOfMoney] { shortOfMoney = true; });
    EXPECT_TRUE(shortOfMoney);
    EXPECT_EQ(account().Value(), 5) << "a query never spends";
}

TEST_F(CurrencyTest, ACounterCountsUpToTheBalanceAndJumpsForAnotherAccount) {
    engine::GameObject* o = engine.createObject("Stars");
    engine.beginConstruction();
    auto* text = o->addComponent<engine::UiText>();
    auto* counter = o->addComponent<UiIapMoneyText>();
    counter->text = text;
    engine.endConstruction();
    account().Win(3, "test");
    for (int i = 0; i < 60 * 3; ++i)
        engine.tick(1.0f / 60.0f);
    EXPECT_EQ(text->text, "3");
    EXPECT_EQ(account().valueDisplayed, 3);

    IapMoney::Load({70, 0, 0}, false);
    // No tick runs after the load, so the jump cannot come from counting up.
    EXPECT_EQ(account().valueDisplayed, 70) << "another account's balance is shown at once";
}
