#include "game/online/ServerAPI.h"

#include <gtest/gtest.h>

#include "engine/platform/Crypto.h"
#include "protocol/RequestCheck.h"
#include "tests/platform/LogCapture.h"
#include "tests/support/HttpLoop.h"

namespace {

Halvo::ServerAPI::Installation installation(std::string url = "http://example.com/api.php") {
    return {std::move(url), "Halvo", "1.0.0", "Linux", "pc", "English", "t9#Lq2z"};
}

TEST(ServerAPI, FormHasTheFieldsInOrderAndTheCheckValue) {
    auto form = Halvo::ServerAPI::BuildForm(installation(), "feedback", "Zu schwer, löwe 🦁",
                                            1700000000);
    std::vector<std::string> names;
    for (const auto& [name, value] : form)
        names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"action", "product", "version", "platform", "model",
                                               "lang", "timestamp", "ck", "content"}));
    EXPECT_EQ(form[0].second, "feedback");
    EXPECT_EQ(form[6].second, "1700000000");
    // md5("Halvo1.0.01700000000t9#Lq2z"), worked out with md5sum.
    EXPECT_EQ(form[7].second, "ae32ee1be5827138ceff7221f841b104");
    EXPECT_EQ(form[8].second, "Zu schwer, löwe 🦁");
}

TEST(ServerAPI, CheckValueCountsCharactersOutsideAsciiAsQuestionMarks) {
    // md5("H?lvo1.0.01700000000t9#Lq2z")
    EXPECT_EQ(Halvo::ServerAPI::CheckValue("Hälvo", "1.0.0", 1700000000, "t9#Lq2z"),
              "f18af0e9d580213746044d1ff93ff36d");
}

TEST(ServerAPI, SameSecondGivesSameTimestampAndCheckValue) {
    auto a = Halvo::ServerAPI::BuildForm(installation(), "feedback", "one", 1700000000);
    // The content differs while the check value stays equal, so the content is no part of what is
    // hashed.
    auto b = Halvo::ServerAPI::BuildForm(installation(), "feedback", "", 1700000000);
    EXPECT_EQ(a[6], b[6]);
    EXPECT_EQ(a[7], b[7]);
    EXPECT_EQ(b[8].second, "");
}

// The server refuses a body above its limit whole, so a long text is cut to fit instead,
// between characters, whatever their encoded size.
TEST(ServerAPI, FormOfALongTextFitsTheServersBodyLimit) {
    const std::size_t limit = halvo_protocol::kMaxBodyBytes;
    struct Case {
        const char* what;
        std::string content;
        bool cut;
    };
    std::vector<Case> cases = {
        {"short", "Zu schwer, löwe 🦁", false},
        {"plain letters", std::string(limit, 'a'), true},
        {"spaces (three bytes each)", std::string(limit / 2, ' '), true},
        {"two-byte letters",
         [] {
             std::string t;
             for (int i = 0; i < 20000; ++i)
                 t += "é";
             return t;
         }(),
         true},
        {"four-byte characters",
         [] {
             std::string t;
             for (int i = 0; i < 10000; ++i)
                 t += "🦁";
             return t;
         }(),
         true},
    };
    for (const auto& c : cases) {
        auto form = Halvo::ServerAPI::BuildForm(installation(), "feedback", c.content, 1700000000);
        const std::string& sent = form.back().second;
        std::size_t size = engine::HttpClient::encodeForm(form).size();
        EXPECT_LE(size, limit) << c.what;
        EXPECT_EQ(c.content.rfind(sent, 0), 0u) << c.what;
        EXPECT_TRUE(engine::crypto::isValidUtf8(sent)) << c.what;
        if (c.cut) {
            // Nothing is cut that would have fit: one more character would not.
            EXPECT_GT(size + 12, limit) << c.what;
        } else {
            EXPECT_EQ(sent, c.content) << c.what;
        }
    }
}

TEST(ServerAPI, TransportErrorIsLoggedOnly) {
    LogCapture log;
    engine::HttpClient client;
    // Nothing listens on this port, so the connection fails without a real server.
    Halvo::ServerAPI api(
        client, installation("http://127.0.0.1:" + std::to_string(closedPort()) + "/api.php"));
    api.SendFeedback("hello");
    // The request counts as pending from the call on, before the first poll.
    EXPECT_EQ(api.pending(), 1u);
    ASSERT_TRUE(pollUntil(client, [&] { return api.pending() == 0; }));
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.anyContains("[ServerAPI]"));
}

TEST(ServerAPI, GoingAwayEndsItsRequests) {
    SilentListener silent;
    engine::HttpClient client;
    {
        Halvo::ServerAPI api(
            client, installation("http://127.0.0.1:" + std::to_string(silent.port()) + "/api.php"));
        api.SendFeedback("one");
        api.SendFeedback("two");
        // One poll hands both requests to the transfer, and the silent listener keeps them from
        // finishing.
        client.poll();
        EXPECT_EQ(client.inFlight(), 2u);
    }
    // The client outlives the api, so the count can drop to zero only because the api's end took
    // its requests along.
    EXPECT_EQ(client.inFlight(), 0u);
}

}  // namespace
