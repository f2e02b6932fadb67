#include "game/online/RateApp.h"

#include <gtest/gtest.h>

#include "engine/ui/TextField.h"

#include "engine/ui/UiText.h"
#include "game/currency/IapMoney.h"
#include "game/online/ServerAPI.h"
#include "game/persistence/GameConfig.h"
#include "game/persistence/SaveManager.h"
#include "game/services/GameServices.h"
#include "tests/support/ForgottenRun.h"
#include "tests/support/HttpLoop.h"
#include "tests/support/OnlineUi.h"

using namespace Halvo;

namespace {

class RateDialog : public ::testing::Test {
protected:
    ForgottenRun forgotten;  // class-wide state: forgotten before the test and after it
    void SetUp() override {
        SaveManager::hasLoadedOnce = true;
        config.desktopStoreUrl = "https://store.halvo.example/app/halvo";
        e.setService<GameConfig>(&config);
        RateApp::IapMoneyToRewardRating(5);
        services.registerIn(e);
        e.setService<engine::UrlOpener>(&opener);
        e.setService<ServerAPI>(&api);
        app = BuildRateDialog(e, nullptr);
        RateApp::OpenDialog();
    }
    void TearDown() override {
        services.unregisterFrom(e);
        RateApp::IapMoneyToRewardRating(5);
        e.setService<GameConfig>(nullptr);
    }

    GameConfig config;
    engine::Engine e;
    GameServices services = GameServices::Recording();
    RecordingUrlOpener opener;
    SilentListener silent;
    engine::HttpClient client;
    // Declared after client and silent because it is built from both. Members are destroyed in
    // reverse order, so api can still end its requests on a living client.
    ServerAPI api{client,
                  {"http://127.0.0.1:" + std::to_string(silent.port()) + "/api.php", "Halvo",
                   "1.0.0", "Linux", "pc", "English", "t9#Lq2z"}};
    RateApp* app = nullptr;
};

TEST_F(RateDialog, DismissingAtTheFirstStepReportsNoRating) {
    EXPECT_TRUE(shown(e, "RateStep"));
    EXPECT_FALSE(shown(e, "RateLowStep"));
    EXPECT_FALSE(shown(e, "RateHighStep"));
    ASSERT_TRUE(click(e, "RateDismiss"));
    EXPECT_FALSE(shown(e, "RateDialog"));
    EXPECT_TRUE(
        services.log->contains("analytics rating hasUserRated=false rating=0 appstore=false"));
    EXPECT_TRUE(opener.opened.empty());
}

TEST_F(RateDialog, ThreeQuartersIsHighAndBelowIsLow) {
    // 0.75 has an exact binary form, so this hits the boundary itself and not a value just beside
    // it.
    app->processChoice(0.75f);
    EXPECT_TRUE(shown(e, "RateHighStep"));
    EXPECT_FALSE(shown(e, "RateStep"));
    EXPECT_EQ(app->RewardValueText->text, "+5");
    // Opening again returns to the first step, so the second choice is not judged with the high
    // step still showing.
    RateApp::OpenDialog();
    app->processChoice(0.74f);
    EXPECT_TRUE(shown(e, "RateLowStep"));
    EXPECT_FALSE(shown(e, "RateHighStep"));
}

TEST_F(RateDialog, HighRatingYesButtonsPayAsTheRewardSaysAndBothOpenTheStore) {
    struct Case {
        int reward;
        const char* button;
        const char* hiddenButton;
        int paid;
    };
    for (Case c : {Case{5, "RateYesWithReward", "RateYesWithoutReward", 5},
                   Case{0, "RateYesWithoutReward", "RateYesWithReward", 0}}) {
        // Both cases share one dialog and one log. Without these resets the second pass would
        // count the payment line and the opened page of the first.
        IapMoney::ResetForNewRun();
        services.log->lines.clear();
        opener.opened.clear();
        RateApp::IapMoneyToRewardRating(c.reward);
        RateApp::OpenDialog();
        // Four of five stars make 0.8, which is above the 0.75 limit and leads to the high step.
        ASSERT_TRUE(click(e, "RateStar4")) << c.reward;
        EXPECT_FALSE(shown(e, c.hiddenButton)) << c.reward;
        const int before = IapMoney::Instance().Value();
        ASSERT_TRUE(click(e, c.button)) << c.reward;
        EXPECT_EQ(IapMoney::Instance().Value() - before, c.paid);
        EXPECT_EQ(services.log->count("analytics iapMoneyUp source=gameRated"),
                  c.paid > 0 ? 1u : 0u);
        EXPECT_EQ(opener.opened, std::vector<std::string>{"https://store.halvo.example/app/halvo"});
        EXPECT_TRUE(
            services.log->contains("analytics rating hasUserRated=true rating=0.8 appstore=true"))
            << c.reward;
        EXPECT_FALSE(shown(e, "RateDialog"));
    }
}

TEST_F(RateDialog, NoStorePageConfiguredOpensNothing) {
    // The dialog was opened while a store address was configured, so the click passes only if the
    // address is looked up after this point.
    e.setService<GameConfig>(nullptr);
    ASSERT_TRUE(click(e, "RateStar5"));
    ASSERT_TRUE(click(e, "RateYesWithReward"));
    EXPECT_TRUE(opener.opened.empty());
}

TEST_F(RateDialog, OnlyACommentOfMoreThanTwoCharactersIsSent) {
    struct Case {
        std::string comment;
        std::size_t sent;
    };
    for (const Case& c : {Case{"ok", 0}, Case{"äö", 0}, Case{"bad", 1}, Case{"äöü", 1}}) {
        RateApp::OpenDialog();
        ASSERT_TRUE(click(e, "RateStar2")) << c.comment;
        ASSERT_NE(app->commentField, nullptr);
        app->commentField->setText(c.comment);
        const std::size_t before = api.pending();
        ASSERT_TRUE(click(e, "RateSendFeedback")) << c.comment;
        EXPECT_EQ(api.pending() - before, c.sent) << c.comment;
        EXPECT_TRUE(
            services.log->contains("analytics rating hasUserRated=true rating=0.4 appstore=false"));
    }
}

TEST_F(RateDialog, ASecondDialogRemovesItself) {
    BuildRateDialog(e, nullptr);
    // The static instance must still be the first dialog, or later static calls would reach the
    // one that removed itself.
    EXPECT_EQ(RateApp::instance, app);
}

}  // namespace
