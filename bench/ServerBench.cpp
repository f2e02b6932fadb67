// The `server` scenarios: the real halvo-server on loopback with the shipped configuration
// (server/dev-config.json, only the per-address rate limit off, since every load comes from
// one address), driven by a closed-loop load of kept-alive connections:
// - day: 1000 connections on the day endpoint, beside nginx answering a fixed body of the
//   same size on 127.0.0.1 in the same run, with as many worker processes as the server has
//   threads;
// - feedback on SQLite: 64 connections, every request newly signed as the game signs it (a
//   version of its own per request, so every check value and timestamp is new), checked and
//   stored;
// - feedback on PostgreSQL: two server processes sharing one database, 64 connections over
//   both; half-way one process is killed (SIGKILL) and its clients go on with the other,
//   sending their unanswered request again. Every request answered before the end must be
//   in the database.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "bench/ChildProcess.h"
#include "bench/Figure.h"
#include "bench/LoadClient.h"
#include "bench/Samples.h"
#include "bench/ServerChildren.h"
#include "engine/platform/HttpClient.h"
#include "game/online/ServerAPI.h"

namespace bench {
namespace {

constexpr int kDayConnections = 1000;
constexpr int kFeedbackConnections = 64;
constexpr int kClientThreads = 6;
constexpr double kSeconds = 8;
constexpr const char* kDayBody = "o=123456&i=org.halvo.arcade&v=1";
constexpr const char* kAnchorAnswer = "\xEF\xBB\xBF{\"d\":127106,\"v\":1,\"um\":false,\"m\":\"\"}";

std::string post(const std::string& path, const std::string& body) {
    return fmt::format(
        "POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
        "application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
        path, body.size(), body);
}

// The n-th feedback of a connection, signed now; its content names both, so that the
// stored records can be matched to the answered requests.
std::string feedbackRequest(const std::string& salt, int connection, long n) {
    Halvo::ServerAPI::Installation in{
        "", "Halvo", fmt::format("1.{}.{}", connection, n), "Linux", "bench", "English", salt};
    auto form = Halvo::ServerAPI::BuildForm(
        in, "feedback", fmt::format("c{}-r{} Zu schwer — too hard", connection, n),
        Halvo::ServerAPI::SystemNow());
    return post("/api.php", engine::HttpClient::encodeForm(form));
}

// Answered requests (0..answered-1 of every connection) that are not in the store.
long lostRequests(const LoadResult& load, const std::string& db) {
    std::set<std::pair<int, long>> stored;
    for (const std::string& line : storedFeedback(db)) {
        if (line.empty())
            continue;
        std::string content = nlohmann::json::parse(line)["content"].get<std::string>();
        int connection = 0;
        long n = 0;
        if (std::sscanf(content.c_str(), "c%d-r%ld", &connection, &n) == 2)
            stored.emplace(connection, n);
    }
    long lost = 0;
    for (std::size_t c = 0; c < load.answeredPerConnection.size(); ++c)
        for (long n = 0; n < load.answeredPerConnection[c]; ++n)
            lost += stored.count({static_cast<int>(c), n}) ? 0 : 1;
    return lost;
}

std::string statusNote(const LoadResult& load) {
    std::string note;
    for (auto [status, count] : load.statuses)
        note += fmt::format("{}{}: {}", note.empty() ? "" : ", ", status, count);
    return note.empty() ? "no answers" : note;
}

// The machine is shared: its load (runnable threads, averaged over a minute) beside its
// cores says how far a figure is the server's own.
std::string machineLoad() {
    std::ifstream in("/proc/loadavg");
    double load = 0;
    in >> load;
    return fmt::format("machine load {:.0f} on {} cores", load,
                       std::thread::hardware_concurrency());
}

double perSecond(const LoadResult& load, int status) {
    return load.seconds > 0 ? static_cast<double>(load.count(status)) / load.seconds : 0;
}

LoadResult dayLoad(int port) {
    LoadPlan plan;
    plan.ports = {port};
    plan.connections = kDayConnections;
    plan.threads = kClientThreads;
    plan.seconds = kSeconds;
    const std::string request = post("/gameday.php?x=0u0", kDayBody);
    plan.request = [&request](int, long) { return request; };
    return runLoad(plan);
}

void day(benchmark::State& state) {
    state.counters[kRecordsOwnFigures] = 1;
    const std::string folder = freshTempFolder();
    LoadResult anchor, load;
    {
        ServerChild nginx = startNginx(folder, kAnchorAnswer, shippedThreads());
        writeBenchConfig(folder + "/config.json");
        ServerChild server =
            startHalvoServer(folder, folder + "/config.json", folder + "/feedback.db");
        if (!nginx.running() || !server.running()) {
            state.SkipWithError(nginx.running() ? "halvo-server did not start"
                                                : "nginx is missing (scripts/run-bench.sh "
                                                  "installs it) or did not start");
            std::filesystem::remove_all(folder);
            return;
        }
        for (auto _ : state) {
            anchor = dayLoad(nginx.port());
            load = dayLoad(server.port());
        }
    }
    std::filesystem::remove_all(folder);
    double anchorRate = perSecond(anchor, 200);
    std::string how =
        fmt::format("{} kept-alive loopback connections for {:g} s", kDayConnections, kSeconds);
    record({"server/day_nginx_per_second", anchorRate, "requests/s", std::nullopt,
            fmt::format("the anchor: nginx, fixed body, {} workers; {}; p99 {:.2f} ms; {}",
                        shippedThreads(), how, Samples(anchor.latenciesMs).percentile(99),
                        statusNote(anchor))});
    record({"server/day_per_second", perSecond(load, 200), "requests/s",
            Goal::atLeast(0.5 * anchorRate),
            fmt::format("{}; at least half of nginx's; {}", how, statusNote(load))});
    record({"server/day_p99", Samples(load.latenciesMs).percentile(99), "ms", Goal::atMost(10),
            "send to whole answer; " + machineLoad()});
}

void feedbackSqlite(benchmark::State& state) {
    state.counters[kRecordsOwnFigures] = 1;
    const std::string folder = freshTempFolder();
    const std::string db = folder + "/feedback.db";
    const std::string salt = shippedSalt();
    LoadResult load;
    long lost = 0;
    {
        writeBenchConfig(folder + "/config.json");
        ServerChild server = startHalvoServer(folder, folder + "/config.json", db);
        if (!server.running()) {
            state.SkipWithError("halvo-server did not start");
            std::filesystem::remove_all(folder);
            return;
        }
        LoadPlan plan;
        plan.ports = {server.port()};
        plan.connections = kFeedbackConnections;
        plan.threads = 2;
        plan.seconds = kSeconds;
        plan.request = [&salt](int c, long n) { return feedbackRequest(salt, c, n); };
        for (auto _ : state)
            load = runLoad(plan);
        server.stop();
        lost = lostRequests(load, db);
    }
    std::filesystem::remove_all(folder);
    record({"server/feedback_sqlite_per_second", perSecond(load, 200), "stored/s",
            Goal::atLeast(20000),
            fmt::format("{} kept-alive connections for {:g} s, each request newly signed; {}; "
                        "{} answered but not stored",
                        kFeedbackConnections, kSeconds, statusNote(load), lost)});
    record({"server/feedback_sqlite_p99", Samples(load.latenciesMs).percentile(99), "ms",
            Goal::atMost(10), "send to whole answer; " + machineLoad()});
}

void feedbackPostgres(benchmark::State& state) {
    state.counters[kRecordsOwnFigures] = 1;
    const std::string folder = freshTempFolder();
    const std::string salt = shippedSalt();
    LoadResult load;
    long lost = 0;
    {
        PostgresChild postgres(folder);
        if (postgres.conninfo().empty()) {
            state.SkipWithError("PostgreSQL 15 is missing or did not start");
            std::filesystem::remove_all(folder);
            return;
        }
        writeBenchConfig(folder + "/config.json");
        ServerChild first = startHalvoServer(folder, folder + "/config.json", postgres.conninfo());
        ServerChild second = startHalvoServer(folder, folder + "/config.json", postgres.conninfo());
        if (!first.running() || !second.running()) {
            state.SkipWithError("halvo-server did not start on PostgreSQL");
            std::filesystem::remove_all(folder);
            return;
        }
        LoadPlan plan;
        plan.ports = {first.port(), second.port()};
        plan.connections = kFeedbackConnections;
        plan.threads = 2;
        plan.seconds = kSeconds;
        plan.request = [&salt](int c, long n) { return feedbackRequest(salt, c, n); };
        for (auto _ : state) {
            std::thread killer([&] {
                std::this_thread::sleep_for(std::chrono::duration<double>(kSeconds / 2));
                first.stop(9);
            });
            load = runLoad(plan);
            killer.join();
        }
        lost = lostRequests(load, postgres.conninfo());
    }
    std::filesystem::remove_all(folder);
    record({"server/feedback_postgres_per_second",
            (static_cast<double>(load.count(200)) + static_cast<double>(load.count(409))) /
                load.seconds,
            "stored/s", Goal::atLeast(10000),
            fmt::format("two processes on one database, {} connections over both for {:g} s, one "
                        "process killed half-way; {}; {} reconnects",
                        kFeedbackConnections, kSeconds, statusNote(load), load.reconnects)});
    record({"server/feedback_postgres_lost", static_cast<double>(lost), "requests", Goal::atMost(0),
            "answered, or sent again after the kill, but not in the database"});
}

}  // namespace

BENCHMARK(day)->Name("server/day")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(feedbackSqlite)
    ->Name("server/feedback_sqlite")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(feedbackPostgres)
    ->Name("server/feedback_postgres")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace bench
