/*
 * Drives the debug panel as a player would, with scripted taps on named widgets, and follows the
 * results into the game state and the saved progress. The scripts open the panel, press its
 * buttons and type the code of its lock. The save is checked by letting the game go out of scope
 * and exporting the same data folder. The lock is tried with a code made by the test and with the
 * default configuration.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/Crypto.h"
#include "tests/diagnostics/DebugGame.h"

namespace {

using Halvo::GameStates;

// The three taps lie within 0.4 s, inside the one second that the panel allows for them.
const char* kThreeTaps = "0.1 tap Debug/Open\n0.3 tap Debug/Open\n0.5 tap Debug/Open\n";

// Operations that change the progress, by their buttons: XP +1.1, 100 stars, the stage
// slider's middle (4.7), and the daily reset for the day after the one shown.
const char* kProgressTaps =
    "0.1 tap Debug/AlterXp+1.1\n"
    "0.3 tap Debug/AlterIapMoney+100\n"
    "0.5 tap Debug/SetStage\n"
    "0.7 tap Debug/Day+1\n"
    "0.9 tap Debug/SetDailyObjectivesDay\n";

// The result points into `save`, so the save must outlive it; null means that no entry has that
// mode number.
const nlohmann::json* modeEntry(const nlohmann::json& save, int gameMode) {
    for (const auto& m : save["Gamemode"]["objectList"]) {
        if (m["gameMode"] == gameMode)
            return &m;
    }
    return nullptr;
}

TEST(DebugPanelFlow, ThreeQuickTapsOpenThePanelAndCloseLeavesItsState) {
    TempFolder tmp;
    const std::string config = (tmp / "no-lock.json").string();
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // game reads it.
    std::ofstream(config) << R"({"debug": {"lockSalt": "", "lockHash": ""}})";
    DebugGame game(tmp / "data", config);
    EXPECT_FALSE(game.panelShown());
    ASSERT_TRUE(game.play(kThreeTaps, 0.7f));
    EXPECT_TRUE(game.panelShown());
    EXPECT_TRUE(game.inState(GameStates::DebugMenu));
    ASSERT_TRUE(game.play("0.1 tap Debug/Close\n", 0.3f));
    EXPECT_FALSE(game.panelShown());
    EXPECT_TRUE(game.inState(GameStates::MainMenu));
}

TEST(DebugPanelFlow, TheOperationsChangeTheProgressAsTheExportedSaveShows) {
    TempFolder tmp;
    const std::string config = (tmp / "no-lock.json").string();
    std::ofstream(config) << R"({"debug": {"lockSalt": "", "lockHash": ""}})";
    int day = 0;
    {
        // The inner scope is needed: leaving it destroys the game, which writes its pending saves
        // before the export reads the folder.
        DebugGame game(tmp / "data", config);
        ASSERT_TRUE(game.play(kThreeTaps, 0.7f));
        // Read while the game is alive, and one day ahead because the script taps Debug/Day+1
        // before the reset.
        day = Halvo::DayManager::getNowDayNumber() + 1;
        ASSERT_TRUE(game.play(kProgressTaps, 1.2f));
    }
    const nlohmann::json save = exportedSave(tmp / "data");
    ASSERT_TRUE(save.contains("XpManager")) << save.dump();
    // A new game starts with 1 XP, and one tap adds 1.1. Money likewise starts at 15 and gains
    // 100.
    EXPECT_NEAR(save["XpManager"]["xp"].get<double>(), 2.1, 1e-4);
    EXPECT_EQ(save["IapMoney"]["Value"], 15 + 100);
    const nlohmann::json* basic = modeEntry(save, 10);  // BasicStage
    const nlohmann::json* arcade = modeEntry(save, 3);  // BasicSA
    ASSERT_TRUE(basic && arcade) << save["Gamemode"].dump();
    // The slider's 4.7 is cut to stage 4, stored as 400. The arcade mode has no stages and keeps
    // its score of 0.
    EXPECT_EQ((*basic)["currentUserHiScore"], 400);
    EXPECT_EQ((*arcade)["currentUserHiScore"], 0);

    std::ostringstream out, err;
    // The same day is drawn again over a separate, unused data folder. Equal lists show that the
    // draw follows from the day number and not from the progress made above; the order of the
    // objectives counts too.
    ASSERT_EQ(halvo::app::runApp({"--headless", "--data-dir", (tmp / "other").string(), "--list",
                                  "daily", "--day", std::to_string(day)},
                                 out, err),
              0);
    const nlohmann::json draw = nlohmann::json::parse(out.str());
    std::vector<int> drawn, saved;
    for (const auto& o : draw["objectives"])
        drawn.push_back(o["index"]);
    for (const auto& o : save["DailyObjective"]["objectList"])
        saved.push_back(o["index"]);
    EXPECT_EQ(saved, drawn);
}

// A lock made the way a tester makes one: a random salt, PBKDF2-HMAC-SHA1 of the code.
std::string lockConfig(const TempFolder& tmp, const std::string& code) {
    const auto salt = engine::crypto::randomBytes(16);
    // The iteration count and the length of 20 bytes must agree with what the lock derives, or the
    // right code would not open it.
    const auto hash = engine::crypto::pbkdf2HmacSha1(code, salt, 10000, 20);
    const nlohmann::json config = {{"debug",
                                    {{"lockSalt", engine::crypto::base64Encode(salt)},
                                     {"lockHash", engine::crypto::base64Encode(hash)}}}};
    const std::string file = (tmp / "lock.json").string();
    std::ofstream(file) << config.dump();
    return file;
}

// A lock that was opened is destroyed, so looking it up by name tells the two states apart.
bool lockShown(DebugGame& game) {
    return game.e().find(Halvo::DebugNames::Lock) != nullptr;
}

TEST(DebugPanelFlow, BehindTheLockOnlyTheRightCodeUncoversThePanel) {
    TempFolder tmp;
    DebugGame game(tmp / "data", lockConfig(tmp, "2468"));
    ASSERT_TRUE(game.play(kThreeTaps, 0.7f));
    ASSERT_TRUE(game.panelShown());
    EXPECT_TRUE(lockShown(game));
    // A wrong code changes nothing, and the lock takes the taps meant for the panel.
    ASSERT_TRUE(
        game.play("0.1 tap Debug/Key1\n0.2 tap Debug/Key3\n0.3 tap Debug/Unlock\n"
                  "0.5 tap Debug/AlterXp+1.1\n",
                  0.7f));
    EXPECT_TRUE(lockShown(game));
    // XP is still at its starting 1, so the AlterXp tap at 0.5 did not reach the button beneath
    // the lock.
    EXPECT_FLOAT_EQ(Halvo::XpManager::Instance()->Xp(), 1);
    // The failed attempt must have cleared its digits: with 1 and 3 left over, the entry would be
    // 132468 and not match.
    ASSERT_TRUE(
        game.play("0.1 tap Debug/Key2\n0.2 tap Debug/Key4\n0.3 tap Debug/Key6\n"
                  "0.4 tap Debug/Key8\n0.5 tap Debug/Unlock\n",
                  0.7f));
    EXPECT_FALSE(lockShown(game));
    ASSERT_TRUE(game.play("0.1 tap Debug/AlterXp+1.1\n", 0.3f));
    EXPECT_NEAR(Halvo::XpManager::Instance()->Xp(), 2.1, 1e-4);
}

TEST(DebugPanelFlow, TheShippedConfigurationLocksThePanelAndTheLockCanBeLeft) {
    TempFolder tmp;
    // No configuration file is passed, so the game uses its default settings.
    DebugGame game(tmp / "data");
    ASSERT_TRUE(game.play(kThreeTaps, 0.7f));
    EXPECT_TRUE(lockShown(game));
    ASSERT_TRUE(game.play("0.1 tap Debug/LockClose\n", 0.3f));
    EXPECT_FALSE(game.panelShown());
    EXPECT_TRUE(game.inState(GameStates::MainMenu));
    ASSERT_TRUE(game.play(kThreeTaps, 0.7f));
    EXPECT_TRUE(lockShown(game));  // still locked when it opens again
}

}  // namespace
