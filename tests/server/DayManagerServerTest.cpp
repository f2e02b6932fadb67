#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <thread>

#include "tests/server/ServerProcess.h"
#include "tests/support/DayCheckRig.h"
#include "tests/support/HttpLoop.h"

using Halvo::DayManager;

namespace {

// Asks the class under test, so the result follows whatever clock it has been given.
int today() {
    return DayManager::getNowDayNumber();
}

class DayCheckAgainstServer : public ::testing::Test {
protected:
    TempFolder home;
    ServerProcess server{
        home,
        {"--config", writeServerConfig(home).string(), "--db", (home / "feedback.db").string()}};
    void SetUp() override { ASSERT_TRUE(server.started()) << server.errors(); }
    std::string dayUrl() const { return server.url("/gameday.php"); }
};

TEST_F(DayCheckAgainstServer, FirstRunAcceptsTodayOnceWithTheMessageAndASave) {
    DayCheckRig rig(dayUrl());
    EXPECT_FALSE(rig.days->serverUnreachable()) << "before any check";
    ASSERT_TRUE(rig.checkAndSettle());
    EXPECT_FALSE(rig.days->serverUnreachable());
    EXPECT_EQ(rig.days->CurrentDay(), today());
    EXPECT_EQ(rig.days->CurrentConsecutiveDayCount(), 1);  // the gap from day 1 is far longer
    EXPECT_EQ(rig.changes, std::vector<int>{today()});
    EXPECT_EQ(rig.services.log->count("information |Grüße|"), 1u);
    EXPECT_EQ(rig.services.log->count("save data"), 1u);
    EXPECT_EQ(rig.days->answer.v, 7);
    // Same day again: the device says nothing is new, so nothing is sent.
    rig.days->DayChangedCheckAsynchronous();
    EXPECT_EQ(rig.days->pending(), 0u);
    EXPECT_EQ(rig.changes.size(), 1u);
}

TEST_F(DayCheckAgainstServer, ConsecutiveDaysCountUpAndAGapStartsAgain) {
    struct Case {
        int daysBefore;
        int count;
        int expected;
    };
    // Yesterday with a count of 4 gives 5, and with a count of 1 gives 2. A save from two days ago
    // leaves a day out, so its 4 is dropped and counting starts again at 1.
    for (Case c : {Case{1, 4, 5}, Case{2, 4, 1}, Case{1, 1, 2}}) {
        DayCheckRig rig(dayUrl());
        rig.loadDay(today() - c.daysBefore, c.count);
        ASSERT_TRUE(rig.checkAndSettle());
        EXPECT_EQ(rig.days->CurrentDay(), today()) << c.daysBefore;
        EXPECT_EQ(rig.days->CurrentConsecutiveDayCount(), c.expected) << c.daysBefore;
        // The value is checked in the save data too, not just in the running object.
        EXPECT_EQ(DayManager::getSave().CurrentConsecutiveDayCount, c.expected);
    }
}

TEST_F(DayCheckAgainstServer, DeviceClockOneDayAheadResetsNothing) {
    DayCheckRig rig(dayUrl());
    // Must be read before the clock is replaced below, since today() goes through DayManager.
    const int realToday = today();
    rig.loadDay(realToday, 3);
    DayManager::SetUtcClock([] { return std::chrono::system_clock::now() + std::chrono::days(1); });
    rig.days->DayChangedCheckAsynchronous();
    EXPECT_EQ(rig.days->pending(), 1u);  // the device believes in a new day and asks
    // The server reports the real day, which equals the loaded one, so the answer brings no change
    // although the device's clock had moved on.
    ASSERT_TRUE(rig.tickUntil([&] { return rig.days->pending() == 0; }));
    EXPECT_EQ(rig.days->CurrentDay(), realToday);
    EXPECT_EQ(rig.days->CurrentConsecutiveDayCount(), 3);
    EXPECT_TRUE(rig.changes.empty());
    EXPECT_EQ(rig.services.log->count("save"), 0u);
}

TEST_F(DayCheckAgainstServer, NoRequestWhenTheClockIsBackLockedOrBeforeTheSaveIsLoaded) {
    // Each case gets a fresh rig and then spoils one condition. The change is made after the rig
    // is built, so building it cannot undo the change.
    struct Case {
        const char* what;
        std::function<void(DayCheckRig&)> arrange;
    };
    std::vector<Case> cases = {
        {"clock set back",
         [](DayCheckRig& rig) {
             rig.loadDay(today(), 3);
             DayManager::SetUtcClock(
                 [] { return std::chrono::system_clock::now() - std::chrono::days(2); });
         }},
        {"day locked", [](DayCheckRig& rig) { rig.days->dayLocked = true; }},
        {"save not loaded", [](DayCheckRig&) { Halvo::SaveManager::hasLoadedOnce = false; }},
    };
    for (const auto& c : cases) {
        DayCheckRig rig(dayUrl());
        c.arrange(rig);
        rig.days->DayChangedCheckAsynchronous();
        EXPECT_EQ(rig.client.inFlight(), 0u) << c.what;
        // One frame gives a wrongly started check the chance to show an effect.
        rig.engine.tick(1.0f / 60);
        EXPECT_TRUE(rig.changes.empty()) << c.what;
    }
    // The server's log names the paths posted to it, so the absence of this one shows from the
    // other side that no request arrived.
    EXPECT_EQ(server.errors().find("gameday"), std::string::npos) << server.errors();
}

// Both requests leave before either answer is in, and both answers name today. The first to arrive
// moves the day from yesterday and the count from 2 to 3; the second must find nothing new, or the
// count would be 4 and the message and save would appear twice.
TEST_F(DayCheckAgainstServer, TwoChecksInFlightChangeTheDayOnce) {
    DayCheckRig rig(dayUrl());
    rig.loadDay(today() - 1, 2);
    rig.days->DayChangedCheckAsynchronous();
    rig.days->DayChangedCheckAsynchronous();
    EXPECT_EQ(rig.days->pending(), 2u);
    ASSERT_TRUE(rig.tickUntil([&] { return rig.days->pending() == 0; }));
    EXPECT_EQ(rig.changes, std::vector<int>{today()});
    EXPECT_EQ(rig.days->CurrentConsecutiveDayCount(), 3);
    EXPECT_EQ(rig.services.log->count("save data"), 1u);
    EXPECT_EQ(rig.services.log->count("information"), 1u);
}

// A stand-in for a broken day server: it answers every post with what `answer` makes of the
// offset it received (and today's day number).
class FakeDayServer {
public:
    using Answer = std::function<void(int offset, httplib::Response&)>;
    // Binds to a free port before the thread starts, so url() is valid as soon as the constructor
    // returns. The handler keeps a pointer to this object and runs on the server's threads, not on
    // the test's.
    explicit FakeDayServer(Answer answer) : answer_(std::move(answer)) {
        server_.Post("/gameday.php", [this](const httplib::Request& req, httplib::Response& res) {
            answer_(std::atoi(req.get_param_value("o").c_str()), res);
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    // stop() makes the listening call return, so that join() can finish. Destroying a thread that
    // was not joined would terminate the program.
    ~FakeDayServer() {
        server_.stop();
        thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/gameday.php"; }

private:
    Answer answer_;
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

// A std::string and not a literal, so that + can join it to the literals below.
std::string bom() {
    return "\xEF\xBB\xBF";
}

TEST_F(DayCheckAgainstServer, UnusableAnswersChangeNothingAndTheNextCheckSucceeds) {
    struct Case {
        const char* what;
        FakeDayServer::Answer answer;
    };
    const auto json = [](long long d) {
        return "{\"d\":" + std::to_string(d) + ",\"v\":1,\"um\":false,\"m\":\"x\"}";
    };
    std::vector<Case> cases = {
        {"wrong d",
         [&](int o, httplib::Response& r) {
             r.set_content(bom() + json(today() + o + 1), "application/json");
         }},
        {"another request's offset",
         [&](int o, httplib::Response& r) {
             r.set_content(bom() + json(today() + (o == 100000 ? 100001 : o - 1)),
                           "application/json");
         }},
        {"no byte-order mark",
         [&](int o, httplib::Response& r) {
             r.set_content(json(today() + o), "application/json");
         }},
        {"garbage",
         [](int, httplib::Response& r) { r.set_content(bom() + "<html>", "text/html"); }},
        {"d not a number",
         [](int, httplib::Response& r) {
             r.set_content(bom() + "{\"d\":\"5\"}", "application/json");
         }},
        {"d is zero",
         [](int, httplib::Response& r) { r.set_content(bom() + "{\"d\":0}", "application/json"); }},
        {"short body", [](int, httplib::Response& r) { r.set_content("{}", "application/json"); }},
        {"10 MB body",
         [&](int o, httplib::Response& r) {
             r.set_content(bom() + json(today() + o) + std::string(10u << 20, ' '),
                           "application/json");
         }},
        {"server error with a good body",
         [&](int o, httplib::Response& r) {
             r.status = 500;
             r.set_content(bom() + json(today() + o), "application/json");
         }},
    };
    for (const auto& c : cases) {
        FakeDayServer fake(c.answer);
        DayCheckRig rig(fake.url());
        rig.loadDay(today() - 1, 2);
        int ended = 0;
        rig.days->OnCheckEnded.add([&ended] { ++ended; });
        ASSERT_TRUE(rig.checkAndSettle()) << c.what;
        EXPECT_EQ(ended, 1) << c.what;
        EXPECT_EQ(rig.days->CurrentDay(), today() - 1) << c.what;
        EXPECT_EQ(rig.days->CurrentConsecutiveDayCount(), 2) << c.what;
        EXPECT_TRUE(rig.changes.empty()) << c.what;
        EXPECT_EQ(rig.services.log->count("save"), 0u) << c.what;
        rig.config.dailyUrl = dayUrl();
        ASSERT_TRUE(rig.checkAndSettle()) << c.what;
        EXPECT_EQ(rig.changes, std::vector<int>{today()}) << c.what;
        EXPECT_FALSE(rig.days->serverUnreachable()) << c.what;
    }
}

TEST_F(DayCheckAgainstServer, AServerThatIsDownOrSilentChangesNothing) {
    SilentListener silent;
    for (int port : {closedPort(), silent.port()}) {
        DayCheckRig rig("http://127.0.0.1:" + std::to_string(port) + "/gameday.php", 300);
        rig.loadDay(today() - 1, 2);
        std::int64_t framesBefore = rig.engine.clock().frameCount();
        ASSERT_TRUE(rig.checkAndSettle()) << port;
        EXPECT_GT(rig.engine.clock().frameCount(), framesBefore) << "frames ran meanwhile";
        EXPECT_EQ(rig.days->CurrentDay(), today() - 1);
        EXPECT_TRUE(rig.changes.empty());
        // The daily panel tells the player instead of waiting for ever.
        EXPECT_TRUE(rig.days->serverUnreachable());
    }
}

}  // namespace
