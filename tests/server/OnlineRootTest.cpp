#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "engine/platform/Localization.h"
#include "engine/platform/RewardedAds.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UiText.h"
#include "game/currency/AdForIapMoney.h"
#include "game/online/RateApp.h"
#include "game/online/ServerAPI.h"
#include "game/persistence/GameConfig.h"
#include "game/persistence/SaveManager.h"
#include "game/shell/DayManager.h"
#include "game/shell/GameManager.h"
#include "game/ui/ConfirmBox.h"
#include "tests/server/ServerProcess.h"
#include "tests/support/HttpLoop.h"
#include "tests/support/OnlineUi.h"
#include "tests/support/ScriptSession.h"
#include "tests/support/TestLanguages.h"

using namespace Halvo;

namespace {

class OnlineRoot : public ::testing::Test {
protected:
    TempFolder home;
    // Declared after home because its arguments are built from that folder; members go in reverse
    // order, so the server is stopped before home is destroyed.
    ServerProcess server{
        home,
        {"--config", writeServerConfig(home).string(), "--db", (home / "feedback.db").string()}};
    void SetUp() override {
        ASSERT_TRUE(server.started()) << server.errors();
        // The port is chosen at start, so the URLs can only be built once started() holds.
        config.dailyUrl = server.url("/gameday.php");
        config.apiUrl = server.url("/api.php");
        config.checkSalt = kSalt;
        config.productName = "Halvo";
        config.versionName = "1.0.0";
        // Same range as offsetMin and offsetMax in writeServerConfig, just as checkSalt is the
        // salt written there; both sides must agree.
        config.dayOffsetMin = 100000;
        config.dayOffsetMax = 999999;
        config.applicationId = "org.halvo.arcade";
        config.versionCode = 1;
        config.adsGameId = "halvo-ads-test";
        config.savePass = "Kq7vR2pL9xWm";
    }

    // The engine gets a pointer to this, so it lives in the fixture and outlasts the engine local
    // to a test body.
    GameConfig config;

    // Frames until `done` holds (false when it did not within the limit).
    static bool tickUntil(engine::Engine& e, const std::function<bool()>& done) {
        // Each frame advances game time by 1/60 s but sleeps a real millisecond, so the limit
        // leaves the server at least 20 real seconds to answer.
        for (int i = 0; i < 20000 && !done(); ++i) {
            e.tick(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked once more so that a condition met by the very last tick still counts.
        return done();
    }
    std::vector<nlohmann::json> storedFeedback() const {
        auto run =
            runServerTool({"--list-feedback", "--db", (home / "feedback.db").string()}, home);
        // EXPECT rather than ASSERT, since ASSERT needs a function that returns void.
        EXPECT_EQ(run.exitCode, 0) << run.out;
        std::vector<nlohmann::json> lines;
        std::istringstream in(run.out);
        for (std::string line; std::getline(in, line);)
            lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
};

TEST_F(OnlineRoot, EnteringTheMenuChecksTheDayAndANewDayResetsTheDailyValues) {
    engine::Engine e;
    e.setService<GameConfig>(&config);
    auto* root = e.createObject("GameManager")->addComponent<GameManager>();
    std::vector<int> objectiveResets;
    // Attached before the first tick, because that frame already sends the day check.
    root->onDayChangedDailyObjectives = [&](int day) { objectiveResets.push_back(day); };
    ASSERT_NE(e.service<engine::HttpClient>(), nullptr);
    DayManager* days = DayManager::Instance();
    ASSERT_NE(days, nullptr);
    EXPECT_EQ(days->CurrentDay(), 1);

    e.tick(1.0f / 60);  // first frame: the main menu is entered, the check goes out
    EXPECT_EQ(days->pending(), 1u);
    EXPECT_TRUE(e.service<engine::RewardedAds>()->isInitialized());
    ASSERT_TRUE(tickUntil(e, [&] { return days->pending() == 0; }));

    const int today = DayManager::getNowDayNumber();
    EXPECT_EQ(days->CurrentDay(), today);
    // Comparing the whole vector also catches a second reset for the same day.
    EXPECT_EQ(objectiveResets, std::vector<int>{today});
    EXPECT_EQ(AdForIapMoney::IapMoneyToRewardAcquired(), AdForIapMoney::IapMoneyToRewardTarget());
    auto doc = nlohmann::json::parse(SaveManager::BuildDocument());
    EXPECT_EQ(doc["DayManager"],
              (nlohmann::json{{"CurrentDay", today}, {"CurrentConsecutiveDayCount", 1}}));

    // The record comes back from a document.
    doc["DayManager"] = {{"CurrentDay", today - 1}, {"CurrentConsecutiveDayCount", 6}};
    // Yesterday and 6 both differ from the values held now (today and 1), so the checks below pass
    // only if the record was really loaded.
    ASSERT_TRUE(SaveManager::ProcessLoadedData(doc.dump(), true, true));
    EXPECT_EQ(days->CurrentDay(), today - 1);
    EXPECT_EQ(days->CurrentConsecutiveDayCount(), 6);
}

// The comment is typed as a player types it: a press on the field, the keys (a slip mended
// with the backspace), then Send. It reaches the server's store as typed, with the device's
// platform and the language the player chose.
TEST_F(OnlineRoot, FeedbackTypedInTheRatingDialogArrivesUnchangedInTheServersStore) {
    engine::Engine e;
    e.setService<GameConfig>(&config);
    TestLanguages languages(e, "fr");
    e.createObject("GameManager")->addComponent<GameManager>();
    RateApp* app = BuildRateDialog(e, nullptr);
    e.tick(1.0f / 60);
    ASSERT_NE(e.service<ServerAPI>(), nullptr);
    // The first frame's day check answers whenever the server does; its news must not land
    // between the taps below.
    ASSERT_TRUE(tickUntil(e, [] { return DayManager::Instance()->pending() == 0; }));
    e.tick(1.0f / 60);
    // The server's day answer carries a message, shown over everything: the player reads it
    // and goes on.
    ASSERT_TRUE(ConfirmBox::IsOpen());
    {
        ScriptSession script(e, "0 wait ConfirmBox/Continue\n0.1 tap ConfirmBox/Continue\n",
                             ScriptSession::now(e));
        for (int i = 0; i < 60; ++i)
            e.tick(1.0f / 60);
        ASSERT_FALSE(script.failure()) << script.failure()->what();
    }
    ASSERT_FALSE(ConfirmBox::IsOpen());
    GameManager::instance->openRateDialog();
    ASSERT_TRUE(click(e, "RateStar2"));
    const std::string comment = "Zu schwer, löwe 🦁 — l'été";
    {
        ScriptSession script(e,
                             "0 wait RateComment\n0.1 tap RateComment\n0.2 type Zu schwer, löwe "
                             "🦁 — l'étéé\\b\n0.3 type \\b\\b\\bété\n",
                             ScriptSession::now(e));
        for (int i = 0; i < 120; ++i)
            e.tick(1.0f / 60);
        ASSERT_FALSE(script.failure()) << script.failure()->what();
    }
    ASSERT_NE(app->commentField, nullptr);
    EXPECT_EQ(app->commentField->text(), comment);
    ASSERT_TRUE(click(e, "RateSendFeedback"));
    ServerAPI* api = e.service<ServerAPI>();
    EXPECT_EQ(api->pending(), 1u);
    ASSERT_TRUE(tickUntil(e, [&] { return api->pending() == 0; }));

    auto lines = storedFeedback();  // only requests with a valid check value are stored
    ASSERT_EQ(lines.size(), 1u) << server.errors();
    EXPECT_EQ(lines[0]["content"], comment);
    EXPECT_EQ(lines[0]["action"], "feedback");
    EXPECT_EQ(lines[0]["product"], "Halvo");
    EXPECT_EQ(lines[0]["platform"], "Linux");
    EXPECT_EQ(lines[0]["lang"], "Français");
    e.setService<engine::Localization>(nullptr);
}

}  // namespace
