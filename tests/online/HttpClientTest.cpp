/*
 * Exercises the form-posting HTTP client without leaving the machine: a closed port refuses at
 * once, a silent listener never answers, and plain HTTP to another host is refused by the client
 * itself. Posting only queues the request; the callback runs from a later poll, made directly or
 * through an engine tick. The returned handle keeps the request alive, so dropping or cancelling
 * it ends the request without a callback.
 */
#include "engine/platform/HttpClient.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/Engine.h"
#include "tests/support/HttpLoop.h"

namespace {

std::string loopbackUrl(int port) {
    return "http://127.0.0.1:" + std::to_string(port) + "/gameday.php";
}

TEST(HttpClient, EncodesFieldsInOrderByteByByte) {
    engine::FormFields fields = {{"o", "123456"}, {"content", "é & ü=1+2 ~_.-"}, {"", ""}};
    // Encoding works on UTF-8 bytes, so é becomes %C3%A9. A space becomes %20 and not a plus sign,
    // ~_.- pass unchanged, and an empty pair still leaves its = behind the separator.
    EXPECT_EQ(engine::HttpClient::encodeForm(fields),
              "o=123456&content=%C3%A9%20%26%20%C3%BC%3D1%2B2%20~_.-&=");
}

TEST(HttpClient, RefusedUrlIsReportedFromPollNotFromPost) {
    engine::HttpClient client;
    int calls = 0;
    engine::HttpResponse got;
    auto handle = client.postForm("http://example.com/api.php", {{"a", "1"}},
                                  [&](const engine::HttpResponse& r) {
                                      ++calls;
                                      got = r;
                                  });
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(handle.pending());
    client.poll();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(got.ok());
    EXPECT_EQ(got.status, 0);
    EXPECT_FALSE(handle.pending());
}

TEST(HttpClient, ServerThatIsDownGivesAConnectionError) {
    engine::HttpClient client;
    auto got = postAndWait(client, loopbackUrl(closedPort()), {{"o", "1"}});
    ASSERT_TRUE(got) << "the request never ended";
    EXPECT_FALSE(got->ok());
    EXPECT_EQ(got->status, 0);
}

// A proxy that swallows requests would make this time out; the request goes straight to the
// closed port instead and is refused at once.
TEST(HttpClient, PlainHttpToThisMachineBypassesAnEnvironmentProxy) {
    SilentListener proxy;
    std::string proxyUrl = "http://127.0.0.1:" + std::to_string(proxy.port());
    setenv("http_proxy", proxyUrl.c_str(), 1);
    setenv("HTTP_PROXY", proxyUrl.c_str(), 1);
    engine::HttpOptions options;
    options.totalTimeoutMs = 3000;
    engine::HttpClient client(options);
    auto got = postAndWait(client, loopbackUrl(closedPort()), {{"o", "1"}});
    // The variables are cleared before the assertion because ASSERT_TRUE returns from the test on
    // failure and would leave the proxy set for later tests in the same process.
    unsetenv("http_proxy");
    unsetenv("HTTP_PROXY");
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->ok());
    // A refused and a swallowed request both fail, so the error text is what tells them apart.
    EXPECT_EQ(got->error.find("timed out"), std::string::npos) << got->error;
}

TEST(HttpClient, ServerThatNeverAnswersRunsIntoTheTotalTimeout) {
    SilentListener silent;
    engine::HttpOptions options;
    options.totalTimeoutMs = 300;
    engine::HttpClient client(options);
    auto got = postAndWait(client, loopbackUrl(silent.port()), {{"o", "1"}});
    ASSERT_TRUE(got) << "the request never ended";
    EXPECT_FALSE(got->ok());
    EXPECT_NE(got->error.find("timed out"), std::string::npos) << got->error;
}

TEST(HttpClient, DroppedHandleCancelsWithoutCallback) {
    SilentListener silent;
    engine::HttpOptions options;
    options.totalTimeoutMs = 200;
    engine::HttpClient client(options);
    bool called = false;
    {
        auto handle = client.postForm(loopbackUrl(silent.port()), {{"o", "1"}},
                                      [&](const engine::HttpResponse&) { called = true; });
        client.poll();
        EXPECT_EQ(client.inFlight(), 1u);
    }
    EXPECT_EQ(client.inFlight(), 0u);
    // The wait of 400 ms is twice the total timeout of 200 ms, so a request that survived its
    // handle would have timed out and reported by then.
    auto start = std::chrono::steady_clock::now();
    pollUntil(client, [&] {
        return std::chrono::steady_clock::now() - start > std::chrono::milliseconds(400);
    });
    EXPECT_FALSE(called);
}

TEST(HttpClient, ClientGoingAwayCallsNoCallbackAndLeavesHandlesHarmless) {
    SilentListener silent;
    auto owner = std::make_shared<int>(0);
    engine::HttpRequestHandle kept;
    {
        engine::HttpClient client;
        std::weak_ptr<int> weak = owner;
        kept = client.postForm(loopbackUrl(silent.port()), {{"o", "1"}},
                               [weak](const engine::HttpResponse&) { *weak.lock() += 1; });
        auto refused =
            client.postForm("http://example.com", {}, [weak](const auto&) { *weak.lock() += 1; });
        // A refused request would call back at the next poll; emptying its handle first must stop
        // that, which keeps the count at 0.
        refused = {};
        client.poll();
        EXPECT_TRUE(kept.pending());
    }
    EXPECT_FALSE(kept.pending());
    kept.cancel();
    EXPECT_EQ(*owner, 0);
}

TEST(HttpClient, CallbackMayCancelAnotherFinishedRequest) {
    engine::HttpClient client;
    int secondCalls = 0;
    engine::HttpRequestHandle second;
    // This captures second by reference before it is assigned, which works because callbacks wait
    // for poll.
    auto first = client.postForm("http://example.com", {}, [&](const auto&) { second.cancel(); });
    second = client.postForm("http://example.com", {}, [&](const auto&) { ++secondCalls; });
    client.poll();
    client.poll();
    EXPECT_EQ(secondCalls, 0);
}

TEST(HttpClient, PollsAtTheStartOfEveryFrameAsAnEngineSystem) {
    engine::Engine engine;
    engine::HttpClient client;
    engine.addSystem(&client);
    engine.setService(&client);
    bool done = false;
    auto handle = engine.service<engine::HttpClient>()->postForm("http://example.com", {},
                                                                 [&](const auto&) { done = true; });
    engine.tick(1.0f / 60);
    EXPECT_TRUE(done);
    // The client is declared after the engine and so destroyed first; unregistering it keeps the
    // engine from holding a system that is gone.
    engine.removeSystem(&client);
}

}  // namespace
