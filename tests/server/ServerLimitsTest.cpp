#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/socket.h>

#include <nlohmann/json.hpp>

#include "game/online/ServerAPI.h"
#include "protocol/RequestCheck.h"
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

int connectTo(int port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        close(fd);
        return -1;
    }
    timeval tv{5, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    return fd;
}

// Sends `bytes` (as far as the server takes them) and reads the status of the answer; 0
// when no answer came.
struct RawAnswer {
    int status = 0;
    std::size_t sent = 0;  // how much of `bytes` the server took before closing
};
RawAnswer exchange(int port, const std::string& bytes) {
    RawAnswer answer;
    int fd = connectTo(port);
    if (fd < 0)
        return answer;
    while (answer.sent < bytes.size()) {
        ssize_t n = send(fd, bytes.data() + answer.sent,
                         std::min<std::size_t>(bytes.size() - answer.sent, 65536), MSG_NOSIGNAL);
        if (n <= 0)
            break;
        answer.sent += static_cast<std::size_t>(n);
    }
    char head[64] = {};
    ssize_t n = recv(fd, head, sizeof head - 1, 0);
    if (n > 12 && std::string(head, 9) == "HTTP/1.1 ")
        answer.status = std::atoi(head + 9);
    close(fd);
    return answer;
}

std::string healthRequest(int headers, std::size_t valueBytes) {
    std::string request = "GET /healthz HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    for (int i = 0; i < headers; ++i)
        request += "X-Pad-" + std::to_string(i) + ": " + std::string(valueBytes, 'v') + "\r\n";
    return request + "Connection: close\r\n\r\n";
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

// The defaults: at most 64 header lines and 16 KiB of head. Past either the request is
// refused with 431 while it is read, so a client sending megabytes of headers costs the
// server no more than the limit.
TEST_F(ServerLimits, HeadersBeyondTheirCountOrSizeAreRefused) {
    struct Case {
        const char* what;
        std::string request;
        int status;
    };
    std::vector<Case> cases = {
        {"60 short headers", healthRequest(60, 8), 200},
        {"12 KiB of headers", healthRequest(12, 1000), 200},
        {"100 short headers", healthRequest(100, 8), 431},
        {"one header of 20 KiB", healthRequest(1, 20 * 1024), 431},
        {"20 KiB over 20 headers", healthRequest(20, 1024), 431},
    };
    for (const auto& c : cases)
        EXPECT_EQ(exchange(server.port(), c.request).status, c.status) << c.what;
    EXPECT_TRUE(healthy(server.port()));
}

TEST_F(ServerLimits, AFloodOfHeadersIsCutOffEarly) {
    std::string flood = healthRequest(0, 0);
    flood.resize(flood.size() - 2);  // the head never ends
    while (flood.size() < 32u * 1024 * 1024)
        flood += "X-Flood: " + std::string(1000, 'f') + "\r\n";
    RawAnswer answer = exchange(server.port(), flood);
    EXPECT_EQ(answer.status, 431);
    // The server stops reading soon after the limit instead of taking everything in.
    EXPECT_LT(answer.sent, flood.size());
    EXPECT_TRUE(healthy(server.port()));
}

// Forms are bodies like any other: the configured limit is the only one.
TEST_F(ServerLimits, AFormUpToTheConfiguredBodyLimitIsTaken) {
    engine::HttpClient client;
    Halvo::ServerAPI::Installation in{
        server.url("/api.php"), "Halvo", "1.0.0", "Linux", "Rig", "English", kSalt};
    const auto now = Halvo::ServerAPI::SystemNow();
    auto form = Halvo::ServerAPI::BuildForm(in, "feedback", std::string(40000, 'a'), now);
    auto got = postAndWait(client, server.url("/api.php"), form);
    ASSERT_TRUE(got && got->ok());
    EXPECT_EQ(got->status, 200) << got->body;
    // The game's own sender cuts a text too long for the limit instead of losing it whole.
    Halvo::ServerAPI api(client, in, [now] { return now - 1; });
    api.SendFeedback(std::string(200000, 'b'));
    ASSERT_TRUE(pollUntil(client, [&] { return api.pending() == 0; }));
    auto run = runServerTool({"--list-feedback", "--db", (home / "feedback.db").string()}, home);
    std::istringstream lines(run.out);
    std::vector<std::size_t> sizes;
    for (std::string line; std::getline(lines, line);)
        sizes.push_back(nlohmann::json::parse(line)["content"].get<std::string>().size());
    ASSERT_EQ(sizes.size(), 2u) << run.out;
    EXPECT_EQ(sizes[0], 40000u);
    EXPECT_GT(sizes[1], halvo_protocol::kMaxBodyBytes - 400);
    EXPECT_LE(sizes[1], halvo_protocol::kMaxBodyBytes);
}

TEST(ServerBodyLimit, IsTheConfiguredOneForEveryBody) {
    TempFolder home;
    ServerProcess server(
        home, {"--config", writeServerConfig(home, ", \"maxBodyBytes\": 20000").string(), "--db",
               (home / "feedback.db").string()});
    ASSERT_TRUE(server.started()) << server.errors();
    httplib::Client plain("127.0.0.1", server.port());
    struct Case {
        std::size_t padding;
        int status;
    };
    for (Case c : {Case{100, 200}, Case{15000, 200}, Case{19990, 413}, Case{30000, 413}}) {
        auto res = plain.Post("/gameday.php", "o=123456&pad=" + std::string(c.padding, 'x'), kForm);
        ASSERT_TRUE(res) << c.padding;
        EXPECT_EQ(res->status, c.status) << c.padding;
    }
}

// Connections that wait cost the server no thread: 500 idle ones, 250 with half a head and
// 250 with half a body leave a new client answered at once (the configuration has 8 threads).
TEST_F(ServerLimits, WaitingConnectionsDoNotDelayARequest) {
    std::vector<int> waiting;
    auto open = [&](int count, const std::string& start) {
        for (int i = 0; i < count; ++i) {
            int fd = connectTo(server.port());
            ASSERT_GE(fd, 0);
            if (!start.empty()) {
                ASSERT_EQ(send(fd, start.data(), start.size(), MSG_NOSIGNAL),
                          static_cast<ssize_t>(start.size()));
            }
            waiting.push_back(fd);
        }
    };
    open(500, "");
    open(250, "POST /gameday.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: a");
    open(250, "POST /gameday.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100\r\n\r\no=1");
    httplib::Client plain("127.0.0.1", server.port());
    // "Within a second" only tells a served request from one left waiting for a free worker.
    plain.set_connection_timeout(1, 0);
    plain.set_read_timeout(1, 0);
    auto health = plain.Get("/healthz");
    auto day = plain.Post("/gameday.php", "o=123456", kForm);
    for (int fd : waiting)
        close(fd);
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 200);
    ASSERT_TRUE(day);
    EXPECT_EQ(day->status, 200);
}

// A head or a body that does not come in whole before its deadline ends the connection.
TEST(ServerDeadlines, AHalfSentHeadOrBodyIsDroppedAtItsDeadline) {
    TempFolder home;
    ServerProcess server(
        home,
        {"--config", writeServerConfig(home, ", \"headerSeconds\": 1, \"bodySeconds\": 1").string(),
         "--db", (home / "feedback.db").string()});
    ASSERT_TRUE(server.started()) << server.errors();
    for (std::string start : {std::string("POST /gameday.php HTTP/1.1\r\nHost: x"),
                              std::string("POST /gameday.php HTTP/1.1\r\nHost: x\r\n"
                                          "Content-Length: 50\r\n\r\no=1"),
                              std::string()}) {
        int fd = connectTo(server.port());
        ASSERT_GE(fd, 0);
        send(fd, start.data(), start.size(), MSG_NOSIGNAL);
        // The socket's own timeout (5 s) is well past the deadline: a read that ends with
        // the connection closed, not with the timeout, shows the server dropped it.
        char c;
        ssize_t n = recv(fd, &c, 1, 0);
        int error = errno;
        close(fd);
        EXPECT_EQ(n, 0) << start << " errno " << error;
    }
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
