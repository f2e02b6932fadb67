#include "game/persistence/GameConfigCheck.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/platform/TempFolder.h"

namespace {

// Taken from the source folder set at build time, so the tests do not depend on the directory they
// are started in.
const std::filesystem::path kShipped =
    std::filesystem::path(HALVO_SOURCE_DIR) / "assets/config.json";

// One override and its expected outcome. The override holds only the values that differ from the
// shipped file.
struct Case {
    const char* override;
    const char* setting;  // named in the message; nullptr when the override is fine
};

class GameConfig : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST(GameConfigCheckShipped, DefaultsPassAndHoldEveryNamedValue) {
    engine::Config config = engine::Config::load(kShipped);
    EXPECT_NO_THROW(Halvo::GameConfigCheck::run(config));
    for (const char* mode : {"BasicStage", "BasicSA", "Classic8Stage", "Classic8SA", "HoldStage",
                             "HoldSA", "StormStage", "StormSA"}) {
        // A mode without its entry would pass the check above unnoticed if the rules did not cover
        // it, so the names are asked for one by one.
        EXPECT_TRUE(config.has(std::string("social.leaderboards.") + mode)) << mode;
    }
    // The exact number must be changed along with the list whenever an achievement is added or
    // removed.
    EXPECT_EQ(config.node("social.achievements").size(), 21u);
    EXPECT_TRUE(config.has("debug.lockSalt"));
    EXPECT_TRUE(config.has("debug.lockHash"));
}

// The development settings point the game at `make server` on this machine over plain http.
TEST(GameConfigCheckShipped, DevelopmentSettingsPass) {
    // The second file is laid over the first, so the pair is checked as one configuration.
    engine::Config config = engine::Config::load(
        kShipped, std::filesystem::path(HALVO_SOURCE_DIR) / "assets/config.dev.json");
    EXPECT_NO_THROW(Halvo::GameConfigCheck::run(config));
    // Proves the override took effect. Otherwise the check would have passed on the shipped values
    // alone.
    EXPECT_EQ(config.string("server.scheme"), "http");
}

TEST_P(GameConfig, ChecksEachRule) {
    TempFolder dir;
    auto mine = dir / "mine.json";
    // The temporary stream is closed at the end of the statement, before load() reads the file.
    std::ofstream(mine) << GetParam().override;
    engine::Config config = engine::Config::load(kShipped, mine);
    if (!GetParam().setting) {
        EXPECT_NO_THROW(Halvo::GameConfigCheck::run(config));
        return;
    }
    try {
        Halvo::GameConfigCheck::run(config);
        FAIL() << "expected an error";
    } catch (const engine::ConfigError& e) {
        // The override is named even when the refused value is not in it. With the scheme set to
        // http alone, the message is about server.dayHost, which still has its shipped value.
        EXPECT_EQ(e.file(), mine.string());
        EXPECT_NE(e.problem().find(GetParam().setting), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, GameConfig,
    ::testing::Values(
        Case{R"({"save": {"passPhrase": "short"}})", "save.passPhrase"},
        Case{R"({"save": {"passPhrase": "ééééééééééé"}})", "save.passPhrase"},
        Case{R"({"save": {"passPhrase": "éééééééééééé"}})", nullptr},
        Case{R"({"server": {"checkSalt": "12345678"}})", "server.checkSalt"},
        Case{R"({"server": {"scheme": "ftp"}})", "server.scheme"},
        Case{R"({"server": {"scheme": "http"}})", "server.dayHost"},
        Case{R"({"server": {"scheme": "http", "dayHost": "localhost:8080"}})", "server.apiHost"},
        Case{R"({"server": {"scheme": "http", "dayHost": "127.0.0.1:9",
                           "apiHost": "localhost"}})",
             nullptr},
        Case{R"({"server": {"scheme": "http", "dayHost": "127.attacker.example",
                           "apiHost": "localhost"}})",
             "server.dayHost"},
        Case{R"({"server": {"scheme": "http", "dayHost": "localhost",
                           "apiHost": "127.0.0.1.nip.io"}})",
             "server.apiHost"},
        Case{R"({"server": {"scheme": "http", "dayHost": "[::1]:8080",
                           "apiHost": "127.1.2.3"}})",
             nullptr},
        Case{R"({"server": {"dayHost": "evil.example/x?y="}})", "server.dayHost"},
        Case{R"({"server": {"dayHost": "user@evil.example"}})", "server.dayHost"},
        Case{R"({"server": {"apiHost": "a b"}})", "server.apiHost"},
        Case{R"({"server": {"apiHost": "127.0.0.1:99999"}})", "server.apiHost"},
        Case{R"({"server": {"apiHost": "127.0.0.1:8080"}})", nullptr},
        Case{R"({"day": {"offsetMin": 99999}})", "day.offsetMin"},
        Case{R"({"day": {"offsetMax": 1000000}})", "day.offsetMax"},
        Case{R"({"day": {"offsetMin": 500000, "offsetMax": 500000}})", "day.offsetMax"},
        Case{R"({"app": {"applicationId": ""}})", "app.applicationId"},
        Case{R"({"debug": {"lockSalt": "not base64!"}})", "debug.lockSalt"},
        Case{R"({"debug": {"lockHash": "AAAA"}})", "debug.lockHash"},
        Case{R"({"debug": {"lockHash": "AAECAwQFBgcICQoLDA0ODxAREhM="}})", nullptr},
        Case{R"({"debug": {"lockSalt": "", "lockHash": ""}})", nullptr},
        Case{R"({"debug": {"lockSalt": ""}})", "debug.lockSalt"},
        Case{R"({"debug": {"lockHash": ""}})", "debug.lockHash"},
        Case{R"({"server": {"dayHost": "a..b..."}})", "server.dayHost"},
        Case{R"({"server": {"dayHost": "day.example."}})", "server.dayHost"},
        Case{R"({"server": {"dayHost": "day-.example"}})", "server.dayHost"},
        Case{R"({"server": {"apiHost": "api.example:"}})", "server.apiHost"},
        Case{R"({"server": {"dayHost": "day-1.halvo.example:443"}})", nullptr},
        Case{R"({"save": {"passPhrase": "Vn4sT8\u0000Q1hZe"}})", "save.passPhrase"},
        Case{R"({"server": {"checkSalt": "t9#L\tz1"}})", "server.checkSalt"},
        Case{R"({"app": {"iosStoreLink": "file:///etc/passwd"}})", "app.iosStoreLink"},
        Case{R"({"app": {"iosStoreLink": "https://apps.example/../x"}})", "app.iosStoreLink"},
        Case{R"({"app": {"iosStoreLink": "javascript:void"}})", "app.iosStoreLink"},
        Case{R"({"app": {"iosStoreLink": "https://apps.halvo.example/app/"}})", nullptr},
        Case{R"({"app": {"versionCode": 0}})", "app.versionCode"},
        Case{R"({"ads": {"gameId": "id\u0000x"}})", "ads.gameId"},
        Case{R"({"social": {"achievements": {"1_1": "a\u0000"}}})", "social.achievements.1_1"},
        Case{R"({"app": {"desktopStoreUrl": "https://store.halvo.example/app"}})", nullptr},
        Case{R"({"app": {"desktopStoreUrl": "http://store.halvo.example/app"}})",
             "app.desktopStoreUrl"},
        Case{R"({"app": {"desktopStoreUrl": "file:///etc/passwd"}})", "app.desktopStoreUrl"},
        Case{R"({"app": {"privacyPolicyUrl": ""}})", nullptr},
        Case{R"({"app": {"privacyPolicyUrl": "http://halvo.example/privacy"}})",
             "app.privacyPolicyUrl"},
        Case{
            R"({"app": {"privacyPolicyUrl": "javascript:void"}
})",
            "app.privacyPolicyUrl"},
        Case{R"({"ads": {"result": "skipped", "fill": false}})", nullptr},
        Case{R"({"ads": {"result": "maybe"}})", "ads.result"},
        Case{R"({"ads": {"countdownSeconds": 0}})", "ads.countdownSeconds"}));
