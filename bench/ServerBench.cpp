// The `server` scenario: the real halvo-server on loopback (SQLite store, rate limit off,
// access log to a file) and 64 client threads, each on one kept-alive connection, sending
// requests back to back for 10 seconds: the day endpoint, then the feedback endpoint (each
// request signed as the game signs it, so every one is checked and stored). Figures are
// answered requests per second and the 99th percentile of the time from sending a request
// to its whole answer.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "bench/ChildProcess.h"
#include "bench/Figure.h"
#include "bench/Samples.h"
#include "engine/platform/HttpClient.h"
#include "game/online/ServerAPI.h"

namespace bench {
namespace {

// These are blocking clients, each waiting for its answer before sending again, so at most 64
// requests are in flight at any moment.
constexpr int kClients = 64;
constexpr double kSeconds = 10;
constexpr const char* kSalt = "b3nCh!x";
using Clock = std::chrono::steady_clock;

// halvo-server on an ephemeral loopback port, stopped with SIGTERM when this goes.
class Server {
public:
    // The child's standard output is a pipe, and its first line is read as the port number. With
    // no pipe, no child or no output, port() stays 0, which measure() takes as a server that did
    // not start.
    explicit Server(const std::string& folder) {
        // The temporary stream is closed at the end of this statement, so the file is written out
        // before the child is started. The server gets 64 + 16 = 80 threads, more than one for
        // each client connection.
        std::ofstream(folder + "/config.json")
            << "{\"checkSalt\": \"" << kSalt
            << "\", \"ratePerSecond\": 0, \"threads\": " << kClients + 16 << "}";
        int fds[2];
        if (pipe(fds) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(fds[1], 1);
            close(fds[0]);
            execl(HALVO_SERVER_BINARY, HALVO_SERVER_BINARY, "--config",
                  (folder + "/config.json").c_str(), "--db", (folder + "/feedback.db").c_str(),
                  "--access-log", (folder + "/access.log").c_str(), "--port", "0",
                  static_cast<char*>(nullptr));
            // Reached only when exec fails. _exit skips the exit handlers and stdio buffers copied
            // from the harness, and the pipe closing with the child ends the parent's read at
            // once.
            _exit(127);
        }
        // The parent must drop its own write end: while it is open, a child that dies gives no end
        // of file, and the loop below would sit out its timeout.
        close(fds[1]);
        std::string line;
        char c;
        pollfd p{fds[0], POLLIN, 0};
        // One byte at a time, so that reading stops right at the newline. The 10 seconds are
        // allowed for each byte, not for the whole line.
        while (poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            line += c;
        close(fds[0]);
        port_ = line.empty() ? 0 : std::atoi(line.c_str());
    }
    ~Server() {
        // pid_ is -1 when the pipe or the fork failed, and kill(-1, ...) would signal every
        // process this user may signal. The wait leaves no zombie and returns only once the server
        // has exited.
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    int port() const { return port_; }

private:
    pid_t pid_ = -1;
    int port_ = 0;
};

int connectLoopback(int port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        close(fd);
        return -1;
    }
    int one = 1;
    // Otherwise a small write may be held back until earlier data is acknowledged, and that delay
    // would be counted in the latency.
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return fd;
}

// Reads one whole answer (head and Content-Length body); its status, or 0 on a broken line.
int readAnswer(int fd, std::string& buffer) {
    char chunk[4096];
    std::size_t headEnd;
    // The buffer is searched before the socket is read, because an earlier call may have left the
    // start of this answer in it. The caller therefore keeps one buffer for as long as the
    // connection lasts.
    while ((headEnd = buffer.find("\r\n\r\n")) == std::string::npos) {
        ssize_t n = read(fd, chunk, sizeof chunk);
        if (n <= 0)
            return 0;
        buffer.append(chunk, static_cast<std::size_t>(n));
    }
    // If the header is absent, find gives npos, which is not below headEnd, so the body counts as
    // empty. The same test ignores a match inside the body. 16 is the length of the searched text.
    std::size_t lengthAt = buffer.find("Content-Length: ");
    std::size_t length =
        lengthAt < headEnd ? std::strtoul(buffer.c_str() + lengthAt + 16, nullptr, 10) : 0;
    // With the blank line found at 100 and a length of 50, the whole answer is 100 + 4 + 50 = 154
    // bytes.
    std::size_t total = headEnd + 4 + length;
    while (buffer.size() < total) {
        ssize_t n = read(fd, chunk, sizeof chunk);
        if (n <= 0)
            return 0;
        buffer.append(chunk, static_cast<std::size_t>(n));
    }
    // The status follows the nine characters "HTTP/1.1 " and has to be read before the erase
    // removes this answer.
    int status = std::atoi(buffer.c_str() + 9);
    buffer.erase(0, total);
    return status;
}

struct Load {
    std::vector<double> latenciesMs;
    long answered = 0;  // status 200
    long failed = 0;
};

// One client: one connection at a time (a new one when the server closes it, as it does after
// its keep-alive count), requests back to back until `until`.
Load runClient(int port, const std::string& path, const std::string& body,
               Clock::time_point until) {
    Load load;
    std::string request = fmt::format(
        "POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
        "application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
        path, body.size(), body);
    std::string buffer;
    int fd = -1;
    int reconnects = 0;
    // The deadline is checked only between requests, so one sent just before it is still waited
    // for and counted. The limit on reconnects ends the loop when the server keeps dropping
    // connections.
    while (Clock::now() < until && reconnects < 1000) {
        if (fd < 0) {
            fd = connectLoopback(port);
            // Part of an answer from the old connection would otherwise be taken for the start of
            // the next one.
            buffer.clear();
            if (fd < 0) {
                ++load.failed;
                break;
            }
        }
        // Taken after connecting, so the latency leaves out the connection's set-up.
        auto sent = Clock::now();
        int status = 0;
        if (write(fd, request.data(), request.size()) == static_cast<ssize_t>(request.size()))
            status = readAnswer(fd, buffer);
        // Status 0 covers a short write and a connection closed before the whole answer came. Such
        // a request enters neither the counts nor the latencies, and the next pass connects anew.
        if (status == 0) {
            close(fd);
            fd = -1;
            ++reconnects;
            continue;
        }
        load.latenciesMs.push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
        (status == 200 ? load.answered : load.failed) += 1;
    }
    if (fd >= 0)
        close(fd);
    return load;
}

Load runLoad(int port, const std::string& path, const std::string& body) {
    // One deadline for all clients, fixed before the first thread starts.
    auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                    std::chrono::duration<double>(kSeconds));
    // Sized in advance so that each thread writes to its own element and nothing is reallocated;
    // this is why no lock is needed. The results are read only after every join.
    std::vector<Load> loads(kClients);
    std::vector<std::thread> threads;
    for (int i = 0; i < kClients; ++i)
        threads.emplace_back([&, i] { loads[i] = runClient(port, path, body, until); });
    for (auto& t : threads)
        t.join();
    Load all;
    for (auto& l : loads) {
        all.answered += l.answered;
        all.failed += l.failed;
        all.latenciesMs.insert(all.latenciesMs.end(), l.latenciesMs.begin(), l.latenciesMs.end());
    }
    return all;
}

void measure(benchmark::State& state, const std::string& name, const std::string& path,
             const std::function<std::string()>& body, double goalPerSecond,
             std::optional<double> goalP99Ms, const std::string& unitName) {
    state.counters[kRecordsOwnFigures] = 1;
    const std::string folder = freshTempFolder();
    Load load;
    {
        Server server(folder);
        if (server.port() <= 0) {
            state.SkipWithError("halvo-server did not start");
            std::filesystem::remove_all(folder);
            return;
        }
        // body() is called once for a load, so all clients send the same bytes.
        for (auto _ : state)
            load = runLoad(server.port(), path, body());
    }
    // The server has exited at the end of the block above, so it no longer writes into the folder.
    std::filesystem::remove_all(folder);
    Samples latencies(load.latenciesMs);
    std::string how = fmt::format("{} kept-alive loopback clients for {:g} s, {} refused", kClients,
                                  kSeconds, load.failed);
    // The rate is taken over the nominal 10 seconds: 200,000 answers give 20,000 per second, just
    // enough for the goal of the day endpoint.
    record({"server/" + name + "_per_second", static_cast<double>(load.answered) / kSeconds,
            unitName + "/s", Goal::atLeast(goalPerSecond), how});
    std::optional<Goal> p99Goal;
    if (goalP99Ms)
        p99Goal = Goal::atMost(*goalP99Ms);
    record({"server/" + name + "_p99", latencies.percentile(99), "ms", p99Goal,
            "send to whole answer"});
}

void day(benchmark::State& state) {
    measure(
        state, "day", "/gameday.php?x=0u0", [] { return std::string("o=123456&i=bench&v=1"); },
        20000, 5.0, "requests");
}

void feedback(benchmark::State& state) {
    // Built when the load starts, so the form carries the current time. Its salt must be the one
    // written to the server's config as checkSalt, hence the shared kSalt.
    auto body = [] {
        Halvo::ServerAPI::Installation in{"", "Halvo", "1.0.0", "Linux", "bench", "English", kSalt};
        return engine::HttpClient::encodeForm(Halvo::ServerAPI::BuildForm(
            in, "feedback", "Zu schwer — too hard", Halvo::ServerAPI::SystemNow()));
    };
    measure(state, "feedback", "/api.php", body, 2000, std::nullopt, "stored");
}

}  // namespace

// One iteration is already a full timed load. Left to itself the library would choose the count,
// and each further pass would replace the result of the one before.
BENCHMARK(day)->Name("server/day")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(feedback)->Name("server/feedback")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace bench
