/*
 * Sends the server oversized, malformed, overfull and too frequent requests and checks that it
 * turns them down or at least goes on answering. The fixture starts a fresh server for each test
 * with rate limiting off, while the rate limit test starts its own with a small allowance. One
 * test looks at the other side and checks the size cap of the game's HTTP client.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/socket.h>

#include "tests/server/ServerProcess.h"
#include "tests/support/HttpLoop.h"

namespace {

const char* kForm = "application/x-www-form-urlencoded";

// Opens a new connection for each probe, so the result does not depend on one that an earlier
// request broke. A request without any answer counts as unhealthy.
bool healthy(int port) {
    httplib::Client plain("127.0.0.1", port);
    auto res = plain.Get("/healthz");
    return res && res->status == 200;
}

// Writes bytes straight to a socket, since an HTTP client would not send such requests. The read
// holds the connection open until the server reacts, and its result is ignored: the caller judges
// by healthy() afterwards.
void sendRaw(int port, const std::string& bytes) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
        (void)!write(fd, bytes.data(), bytes.size());
        char buffer[256];
        // Ends the read after two seconds if the server stays silent.
        timeval tv{2, 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        (void)!read(fd, buffer, sizeof buffer);
    }
    close(fd);
}

class ServerLimits : public ::testing::Test {
protected:
    TempFolder home;
    ServerProcess server{
        home,
        {"--config", writeServerConfig(home).string(), "--db", (home / "feedback.db").string()}};
    void SetUp() override { ASSERT_TRUE(server.started()) << server.errors(); }
};

TEST_F(ServerLimits, HugeBodyIsRefusedAndTheServerKeepsServing) {
    httplib::Client plain("127.0.0.1", server.port());
    // A well-formed day request, were it not for its size: taking it would answer 200.
    std::string huge = "o=123456&pad=" + std::string(10 * 1024 * 1024, 'x');
    auto res = plain.Post("/gameday.php", huge, kForm);
    // The server answers 413 or drops the connection while the body still comes in.
    if (res) {
        EXPECT_EQ(res->status, 413);
    }
    EXPECT_TRUE(healthy(server.port()));
}

TEST_F(ServerLimits, GarbageOnTheWireLeavesTheServerServing) {
    // The length is given because the fifth byte is zero; without it the string would end after
    // four bytes instead of 16.
    sendRaw(server.port(), std::string("\x16\x03\x01\xff\x00garbage\r\n\r\n", 16));
    sendRaw(server.port(), "POST /gameday.php HTTP/1.1\r\nContent-Length: -5\r\n\r\no=1");
    sendRaw(server.port(), std::string(20000, 'A') + "\r\n\r\n");
    EXPECT_TRUE(healthy(server.port()));
}

TEST_F(ServerLimits, TooManyFieldsIsABadRequest) {
    httplib::Client plain("127.0.0.1", server.port());
    std::string body = "o=123456";
    // Makes 41 fields with o, whose value lies inside the configured range, so only the number of
    // fields is left to object to.
    for (int i = 0; i < 40; ++i)
        body += "&f" + std::to_string(i) + "=1";
    auto res = plain.Post("/gameday.php", body, kForm);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 400);
}

TEST_F(ServerLimits, ClientAbortsAnAnswerLargerThanItsCap) {
    engine::HttpOptions options;
    options.maxAnswerBytes = 16;
    engine::HttpClient client(options);
    auto got = postAndWait(client, server.url("/gameday.php"), {{"o", "123456"}});
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->ok());
    EXPECT_NE(got->error.find("larger than 16 bytes"), std::string::npos) << got->error;
}

TEST(ServerRateLimit, RefusesAClientThatSendsTooFast) {
    TempFolder home;
    // The extra members repeat ratePerSecond, already written as 0, and the test relies on the
    // later value counting.
    ServerProcess server(
        home,
        {"--config", writeServerConfig(home, ", \"ratePerSecond\": 0.5, \"rateBurst\": 3").string(),
         "--db", (home / "feedback.db").string()});
    ASSERT_TRUE(server.started()) << server.errors();
    httplib::Client plain("127.0.0.1", server.port());
    std::vector<int> statuses;
    for (int i = 0; i < 6; ++i) {
        auto res = plain.Get("/healthz");
        // A lost answer is noted as 0, which keeps one entry per request.
        statuses.push_back(res ? res->status : 0);
    }
    // The burst of 3 covers the first three requests; at 0.5 per second the next would need two
    // seconds, far longer than the loop takes.
    EXPECT_EQ(statuses, (std::vector<int>{200, 200, 200, 429, 429, 429}));
}

}  // namespace
