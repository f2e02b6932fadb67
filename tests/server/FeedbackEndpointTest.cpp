#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "game/online/ServerAPI.h"
#include "tests/server/PostgresCluster.h"
#include "tests/server/ServerProcess.h"
#include "tests/support/HttpLoop.h"

namespace {

// The salt goes into the check value and must match the server's; a different one is answered with
// 403 further down.
Halvo::ServerAPI::Installation installation(const ServerProcess& server) {
    return {server.url("/api.php"), "Halvo", "1.0.0", "Linux", "Test Rig", "English", kSalt};
}

// Each output line is one JSON object. A line that does not parse throws and fails the test, so
// stray output does not go unnoticed.
std::vector<nlohmann::json> stored(const std::string& db, const TempFolder& home) {
    auto run = runServerTool({"--list-feedback", "--db", db}, home);
    EXPECT_EQ(run.exitCode, 0) << run.out;
    std::vector<nlohmann::json> lines;
    std::istringstream in(run.out);
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// Where the feedback goes: an SQLite file, or a PostgreSQL server the test starts itself.
enum class Store { Sqlite, Postgres };

// GoogleTest finds this by its name and argument type and uses it to print the parameter in
// messages.
void PrintTo(Store s, std::ostream* out) {
    *out << (s == Store::Sqlite ? "SQLite" : "PostgreSQL");
}

class FeedbackStorage : public ::testing::TestWithParam<Store> {
protected:
    void SetUp() override {
        if (GetParam() == Store::Postgres) {
            // Skipping or failing in SetUp keeps the test body from running, so it does not start
            // with an empty database name.
            if (!PostgresCluster::installed())
                GTEST_SKIP() << "PostgreSQL 15 is not installed (" << PostgresCluster::kBin << ")";
            postgres = std::make_unique<PostgresCluster>();
            ASSERT_TRUE(postgres->started()) << "the test's PostgreSQL server did not start";
            db = postgres->conninfo();
        } else {
            db = (home / "feedback.db").string();
        }
    }
    // With `asUrl`, PostgreSQL is named by a postgresql:// URL instead of conninfo.
    std::vector<std::string> args(bool asUrl = false) const {
        // With SQLite there is no cluster, so asUrl changes nothing and both processes get the
        // same file path.
        return {"--config", writeServerConfig(home).string(), "--db",
                asUrl && postgres ? postgres->url() : db};
    }

    // The servers are locals of the test bodies, so they are gone before the cluster and the
    // folder are destroyed.
    TempFolder home;
    std::unique_ptr<PostgresCluster> postgres;
    std::string db;
};

TEST_P(FeedbackStorage, StoresTheTextUnchangedWithNonAsciiAndSqlMetacharacters) {
    ServerProcess server(home, args());
    ASSERT_TRUE(server.started()) << server.errors();
    engine::HttpClient client;
    const std::string tricky =
        "Zu schwer 🦁 — l'été\"; DROP TABLE feedback; -- \\ %00 ' OR 1=1";
    // Each request signed at its own second: a check value and timestamp is taken only once.
    auto form = Halvo::ServerAPI::BuildForm(installation(server), "feedback", tricky,
                                            Halvo::ServerAPI::SystemNow() - 1);
    auto got = postAndWait(client, server.url("/api.php"), form);
    ASSERT_TRUE(got && got->ok()) << (got ? got->error : "no end");
    EXPECT_EQ(got->status, 200);
    // The game's own sender, fire and forget, with an empty text.
    Halvo::ServerAPI api(client, installation(server));
    api.SendFeedback("");
    ASSERT_TRUE(pollUntil(client, [&] { return api.pending() == 0; }));

    auto lines = stored(db, home);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["content"], tricky);
    EXPECT_EQ(lines[0]["action"], "feedback");
    EXPECT_EQ(lines[0]["model"], "Test Rig");
    EXPECT_EQ(lines[0]["client_address"], "127.0.0.1");
    EXPECT_EQ(lines[0]["timestamp"], std::stoll(form[6].second));
    EXPECT_EQ(lines[1]["content"], "");
}

// Two players of one version sending in the same second sign the same check value: the one
// the server refuses as seen before signs again at the next second, and both are kept.
TEST_P(FeedbackStorage, FeedbackSignedInTheSameSecondAsAnotherIsSignedAgainAndKept) {
    ServerProcess server(home, args());
    ASSERT_TRUE(server.started()) << server.errors();
    engine::HttpClient client;
    const std::int64_t second = Halvo::ServerAPI::SystemNow();
    Halvo::ServerAPI first(client, installation(server), [second] { return second; });
    Halvo::ServerAPI other(client, installation(server), [second] { return second; });
    first.SendFeedback("first player");
    ASSERT_TRUE(pollUntil(client, [&] { return first.pending() == 0; }));
    other.SendFeedback("second player");
    ASSERT_TRUE(pollUntil(client, [&] { return other.pending() == 0; }));

    auto lines = stored(db, home);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["content"], "first player");
    EXPECT_EQ(lines[1]["content"], "second player");
    EXPECT_EQ(lines[1]["timestamp"], second + 1);
}

// Two server processes on one store, as behind a load balancer: each sees what the other
// stored, since neither keeps anything itself.
TEST_P(FeedbackStorage, TwoProcessesShareOneStore) {
    ServerProcess first(home, args());
    ServerProcess second(home, args(true));
    ASSERT_TRUE(first.started() && second.started()) << first.errors();
    engine::HttpClient client;
    const auto now = Halvo::ServerAPI::SystemNow();
    std::int64_t secondsAgo = 0;
    for (const auto* server : {&first, &second, &first}) {
        auto form = Halvo::ServerAPI::BuildForm(installation(*server), "feedback",
                                                std::to_string(server->port()), now - secondsAgo++);
        auto got = postAndWait(client, server->url("/api.php"), form);
        ASSERT_TRUE(got && got->ok());
        EXPECT_EQ(got->status, 200);
    }
    auto lines = stored(db, home);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1]["content"], std::to_string(second.port()));
}

// The check value covers product, version and timestamp only: a captured request sent again,
// alone or with another text, is refused by every process sharing the store, and nothing of
// it is stored.
TEST_P(FeedbackStorage, RefusesARequestSeenBeforeInEveryProcess) {
    ServerProcess first(home, args());
    ServerProcess second(home, args(true));
    ASSERT_TRUE(first.started() && second.started()) << first.errors();
    auto now = Halvo::ServerAPI::SystemNow();
    auto original = Halvo::ServerAPI::BuildForm(installation(first), "feedback", "first", now);
    auto otherText = original;
    otherText.back().second = "injected";
    struct Case {
        const char* what;
        const ServerProcess& server;
        engine::FormFields form;
        long status;
    };
    std::vector<Case> cases = {
        {"the original", first, original, 200},
        {"the same body again", first, original, 409},
        {"the same body at the other process", second, original, 409},
        {"other content under the captured check value", second, otherText, 409},
        {"the next second, newly signed", second,
         Halvo::ServerAPI::BuildForm(installation(first), "feedback", "second", now - 1), 200},
    };
    engine::HttpClient client;
    for (const auto& c : cases) {
        auto got = postAndWait(client, c.server.url("/api.php"), c.form);
        ASSERT_TRUE(got && got->ok()) << c.what;
        EXPECT_EQ(got->status, c.status) << c.what;
        if (c.status == 409) {
            EXPECT_EQ(got->body, "request seen before") << c.what;
        }
    }
    auto lines = stored(db, home);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["content"], "first");
    EXPECT_EQ(lines[1]["content"], "second");
}

// PostgreSQL cannot keep a NUL inside a text (it would cut the text there), so every store
// refuses it the same way and stores nothing.
TEST_P(FeedbackStorage, RefusesANulInAnyTextFieldAlike) {
    ServerProcess server(home, args());
    ASSERT_TRUE(server.started()) << server.errors();
    engine::HttpClient client;
    auto now = Halvo::ServerAPI::SystemNow();
    const std::string nul("nul\0byte", 8);
    for (std::size_t field : {0u, 3u, 4u, 5u, 8u}) {
        auto form = Halvo::ServerAPI::BuildForm(installation(server), "feedback", "x", now);
        form[field].second = nul;
        auto got = postAndWait(client, server.url("/api.php"), form);
        ASSERT_TRUE(got && got->ok()) << form[field].first;
        EXPECT_EQ(got->status, 400) << form[field].first;
        EXPECT_EQ(got->body, "a field holds a NUL character") << form[field].first;
    }
    EXPECT_TRUE(stored(db, home).empty());
}

INSTANTIATE_TEST_SUITE_P(Stores, FeedbackStorage, ::testing::Values(Store::Sqlite, Store::Postgres),
                         [](const auto& info) {
                             return info.param == Store::Sqlite ? "Sqlite" : "Postgres";
                         });

TEST(FeedbackEndpoint, RefusesForgedOldAndMalformedRequestsAndStoresNone) {
    TempFolder home;
    std::string db = (home / "feedback.db").string();
    ServerProcess server(home, {"--config", writeServerConfig(home).string(), "--db", db});
    ASSERT_TRUE(server.started()) << server.errors();
    auto now = Halvo::ServerAPI::SystemNow();
    auto base = Halvo::ServerAPI::BuildForm(installation(server), "feedback", "x", now);
    // Swaps one field after signing and leaves the check value as it was. The indexes follow the
    // order of the form: 2 is the version, 6 the timestamp, 7 the check value and 8, the last, the
    // content.
    auto with = [&](int index, std::string value) {
        auto form = base;
        form[static_cast<std::size_t>(index)].second = std::move(value);
        return form;
    };
    // Signs afresh, so the check value fits and the time or the action alone must lead to the
    // refusal.
    auto signedAt = [&](std::int64_t when, std::string action = "feedback") {
        return Halvo::ServerAPI::BuildForm(installation(server), action, "x", when);
    };
    auto other = installation(server);
    other.salt = "wrong!!";
    struct Case {
        const char* what;
        engine::FormFields form;
        long status;
    };
    // A form that is readable but forged or out of date gets 403, one that is malformed or asks
    // for an unknown action gets 400. An hour too late and an hour too early are both refused,
    // even with a fitting check value.
    std::vector<Case> cases = {
        {"forged check value", with(7, "0123456789abcdef0123456789abcdef"), 403},
        {"other salt", Halvo::ServerAPI::BuildForm(other, "feedback", "x", now), 403},
        {"changed version", with(2, "9.9.9"), 403},
        {"old timestamp, signed", signedAt(now - 3600), 403},
        {"replayed capture of a day ago", signedAt(now - 86400), 403},
        {"future timestamp, signed", signedAt(now + 3600), 403},
        {"unknown action", signedAt(now, "delete"), 400},
        {"timestamp not a number", with(6, "12ab"), 400},
        {"content not UTF-8", with(8, "\xff\xfe"), 400},
        {"missing content", engine::FormFields(base.begin(), base.end() - 1), 400},
    };
    engine::HttpClient client;
    for (const auto& c : cases) {
        auto got = postAndWait(client, server.url("/api.php"), c.form);
        ASSERT_TRUE(got && got->ok()) << c.what;
        EXPECT_EQ(got->status, c.status) << c.what;
    }
    httplib::Client plain("127.0.0.1", server.port());
    // Sent raw, because a form client would encode the percent signs and make the body well
    // formed.
    auto res = plain.Post("/api.php", "garbage%%", "application/x-www-form-urlencoded");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 400);
    EXPECT_TRUE(stored(db, home).empty());
    // The process has to end first, so that its log is complete when it is read.
    server.stop();
    std::string log = server.errors();
    // The log must show the refused request, yet must not give away the salt that the check value
    // depends on.
    EXPECT_NE(log.find("POST /api.php 403"), std::string::npos) << log;
    EXPECT_EQ(log.find(kSalt), std::string::npos);
}

}  // namespace
