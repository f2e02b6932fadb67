/*
 * Starts a real server process and checks its day service over HTTP. A valid form gets the day
 * number plus the offset the client sent, as JSON behind a byte-order mark; offsets out of range
 * and malformed forms get 400. Good forms go through the game's own HTTP client, while malformed
 * ones are posted raw with httplib. The last tests cover stopping the server and its exit codes
 * for help and bad arguments.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <ctime>
#include <nlohmann/json.hpp>

#include "tests/server/ServerProcess.h"
#include "tests/support/HttpLoop.h"

namespace {

// Works the day number out separately from the server. The subtracted start is itself a multiple
// of 86400 (16801 times), so the number changes at midnight UTC: time 1451606400 is day 0 and
// 1451692800 is day 1.
std::int64_t todayNumber() {
    return (static_cast<std::int64_t>(std::time(nullptr)) - 1451606400) / 86400;
}

class DayEndpoint : public ::testing::Test {
protected:
    TempFolder home;
    // Built while the fixture is constructed, after the folder that holds its configuration and
    // database. SetUp then checks that it came up, since an assertion cannot be used in a member
    // initialiser.
    ServerProcess server{
        home,
        {"--config", writeServerConfig(home).string(), "--db", (home / "feedback.db").string()}};
    void SetUp() override { ASSERT_TRUE(server.started()) << server.errors(); }
};

TEST_F(DayEndpoint, AnswersItsDayPlusTheOffsetAfterAByteOrderMark) {
    engine::HttpClient client;
    // Read before and after the request, because midnight may pass in between; either day is then
    // right.
    std::int64_t before = todayNumber();
    auto got = postAndWait(client, server.url("/gameday.php?x=9f0cu638400000000000000"),
                           {{"o", "123456"}, {"i", "org.halvo.arcade"}, {"v", "1"}});
    std::int64_t after = todayNumber();
    ASSERT_TRUE(got && got->ok()) << (got ? got->error : "no end");
    EXPECT_EQ(got->status, 200);
    // Must stop the test on a shorter body, since substr(3) would throw past the end.
    ASSERT_GE(got->body.size(), 3u);
    EXPECT_EQ(got->body.substr(0, 3), "\xEF\xBB\xBF");
    // Parsing fails unless the mark is cut off here. The ordered type keeps the keys as sent, so
    // the comparison below checks their order too.
    auto answer = nlohmann::ordered_json::parse(got->body.substr(3));
    std::vector<std::string> keys;
    for (const auto& [key, value] : answer.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"d", "v", "um", "m"}));
    // Undoes the offset: on day 4000 the server would send 127456.
    std::int64_t day = answer["d"].get<std::int64_t>() - 123456;
    EXPECT_TRUE(day == before || day == after) << day;
    EXPECT_EQ(answer["v"], 7);
    EXPECT_EQ(answer["um"], false);
    EXPECT_EQ(answer["m"], "Grüße");
}

TEST_F(DayEndpoint, RefusesOffsetsOutsideTheRangeAndMalformedForms) {
    httplib::Client plain("127.0.0.1", server.port());
    const char* form = "application/x-www-form-urlencoded";
    struct Case {
        std::string body;
        std::string type;
    };
    // 99999 and 1000000 lie just outside the six-digit range. In a form body a plus sign stands
    // for a blank, so "+123456" arrives with a space in front. The last body has an explicit
    // length of 5, because its zero byte would otherwise end the string after "o=1".
    std::vector<Case> cases = {{"o=99999", form},
                               {"o=1000000", form},
                               {"o=abc", form},
                               {"o=", form},
                               {"", form},
                               {"o=123456&o=123457", form},
                               {"o=12%zz", form},
                               {"x=1", form},
                               {"o=+123456", form},
                               {"o=-123456", form},
                               {"o=123456", "text/plain"},
                               {"o=123456&=1", form},
                               {"o", form},
                               {std::string("o=1\0x", 5), form}};
    for (const auto& c : cases) {
        auto res = plain.Post("/gameday.php", c.body, c.type.c_str());
        ASSERT_TRUE(res) << c.body;
        EXPECT_EQ(res->status, 400) << c.body << " as " << c.type;
    }
    // The upper end of the range is accepted, which also shows that the server still answers after
    // the bad forms.
    auto good = plain.Post("/gameday.php", "o=999999", form);
    ASSERT_TRUE(good);
    EXPECT_EQ(good->status, 200);
}

TEST_F(DayEndpoint, StopsCleanlyOnSigterm) {
    httplib::Client plain("127.0.0.1", server.port());
    // Shows that the server is really serving before it is stopped, so the 0 below is the result
    // of ending a working process.
    auto health = plain.Get("/healthz");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 200);
    EXPECT_EQ(server.stop(), 0);
}

TEST(ServerCommandLine, HelpAndBadArguments) {
    TempFolder home;
    auto help = runServerTool({"--help"}, home);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--list-feedback"), std::string::npos);
    EXPECT_EQ(runServerTool({"--no-such-flag"}, home).exitCode, 2);
    // Without a configuration there is no salt, and the server refuses to start.
    EXPECT_EQ(runServerTool({"--port", "0", "--db", (home / "x.db").string()}, home).exitCode, 2);
}

}  // namespace
