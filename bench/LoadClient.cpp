#include "bench/LoadClient.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

int connectLoopback(int port) {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        close(fd);
        return -1;
    }
    int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    return fd;
}

// The status of the first whole answer in `in` and its length; 0 while it is not whole.
int parseAnswer(const std::string& in, std::size_t& length) {
    std::size_t headEnd = in.find("\r\n\r\n");
    if (headEnd == std::string::npos)
        return 0;
    std::size_t bodyLength = 0;
    for (const char* name : {"Content-Length: ", "content-length: "}) {
        std::size_t at = in.find(name);
        if (at < headEnd)
            bodyLength = std::strtoul(in.c_str() + at + 16, nullptr, 10);
    }
    if (in.size() < headEnd + 4 + bodyLength)
        return 0;
    length = headEnd + 4 + bodyLength;
    return in.size() > 12 ? std::atoi(in.c_str() + 9) : -1;
}

struct Connection {
    int index = 0;
    int fd = -1;
    std::size_t port = 0;
    long n = 0;  // the request in flight
    std::string out;
    std::size_t written = 0;
    std::string in;
    Clock::time_point sent;
};

class Worker {
public:
    Worker(const LoadPlan& plan, std::vector<int> indexes, Clock::time_point until)
        : plan_(plan), until_(until) {
        epoll_ = epoll_create1(EPOLL_CLOEXEC);
        for (int i : indexes) {
            Connection c;
            c.index = i;
            c.port = static_cast<std::size_t>(i) % plan.ports.size();
            conns_.push_back(std::move(c));
        }
        result_.answeredPerConnection.assign(conns_.size(), 0);
    }
    ~Worker() {
        for (auto& c : conns_)
            if (c.fd >= 0)
                close(c.fd);
        close(epoll_);
    }

    LoadResult run() {
        for (auto& c : conns_)
            if (open(c))
                send(c, true);
        epoll_event events[256];
        while (Clock::now() < until_) {
            int count = epoll_wait(epoll_, events, 256, 10);
            for (int e = 0; e < count; ++e) {
                Connection& c = conns_[events[e].data.u32];
                if (events[e].events & EPOLLOUT)
                    send(c, false);
                if (events[e].events & (EPOLLIN | EPOLLHUP | EPOLLERR))
                    receive(c);
            }
        }
        return std::move(result_);
    }

private:
    bool open(Connection& c) {
        for (std::size_t tries = 0; tries < plan_.ports.size(); ++tries) {
            c.fd = connectLoopback(plan_.ports[c.port]);
            if (c.fd >= 0)
                break;
            c.port = (c.port + 1) % plan_.ports.size();
        }
        if (c.fd < 0) {
            ++result_.unreachable;
            return false;
        }
        epoll_event ev{};
        ev.events = EPOLLIN;
        ev.data.u32 = static_cast<std::uint32_t>(&c - conns_.data());
        epoll_ctl(epoll_, EPOLL_CTL_ADD, c.fd, &ev);
        c.in.clear();
        return true;
    }

    // A broken connection: the next port, and the same request once more.
    void reopen(Connection& c) {
        epoll_ctl(epoll_, EPOLL_CTL_DEL, c.fd, nullptr);
        close(c.fd);
        c.fd = -1;
        ++result_.reconnects;
        c.port = (c.port + 1) % plan_.ports.size();
        if (open(c))
            send(c, true);
    }

    void send(Connection& c, bool fresh) {
        if (fresh) {
            c.out = plan_.request(c.index, c.n);
            c.written = 0;
            c.sent = Clock::now();
        }
        while (c.written < c.out.size()) {
            ssize_t n =
                ::send(c.fd, c.out.data() + c.written, c.out.size() - c.written, MSG_NOSIGNAL);
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                watch(c, EPOLLIN | EPOLLOUT);
                return;
            }
            if (n <= 0)
                return reopen(c);
            c.written += static_cast<std::size_t>(n);
        }
        watch(c, EPOLLIN);
    }

    void watch(Connection& c, std::uint32_t what) {
        epoll_event ev{};
        ev.events = what;
        ev.data.u32 = static_cast<std::uint32_t>(&c - conns_.data());
        epoll_ctl(epoll_, EPOLL_CTL_MOD, c.fd, &ev);
    }

    void receive(Connection& c) {
        char chunk[16384];
        for (;;) {
            ssize_t n = recv(c.fd, chunk, sizeof chunk, 0);
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                break;
            if (n <= 0)
                return reopen(c);
            c.in.append(chunk, static_cast<std::size_t>(n));
        }
        std::size_t length = 0;
        while (int status = parseAnswer(c.in, length)) {
            c.in.erase(0, length);
            result_.latenciesMs.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - c.sent).count());
            ++result_.statuses[status];
            ++c.n;
            result_.answeredPerConnection[&c - conns_.data()] = c.n;
            if (Clock::now() < until_)
                send(c, true);
        }
    }

    const LoadPlan& plan_;
    Clock::time_point until_;
    int epoll_;
    std::vector<Connection> conns_;
    LoadResult result_;
};

}  // namespace

LoadResult runLoad(const LoadPlan& plan) {
    auto start = Clock::now();
    auto until = start + std::chrono::duration_cast<Clock::duration>(
                             std::chrono::duration<double>(plan.seconds));
    int threads = std::max(1, std::min(plan.threads, plan.connections));
    std::vector<std::vector<int>> shares(static_cast<std::size_t>(threads));
    for (int i = 0; i < plan.connections; ++i)
        shares[static_cast<std::size_t>(i % threads)].push_back(i);
    std::vector<LoadResult> results(shares.size());
    std::vector<std::thread> running;
    for (std::size_t t = 0; t < shares.size(); ++t)
        running.emplace_back([&, t] { results[t] = Worker(plan, shares[t], until).run(); });
    for (auto& t : running)
        t.join();
    LoadResult all;
    all.answeredPerConnection.assign(static_cast<std::size_t>(plan.connections), 0);
    for (std::size_t t = 0; t < results.size(); ++t) {
        auto& r = results[t];
        all.latenciesMs.insert(all.latenciesMs.end(), r.latenciesMs.begin(), r.latenciesMs.end());
        for (auto [status, count] : r.statuses)
            all.statuses[status] += count;
        all.reconnects += r.reconnects;
        all.unreachable += r.unreachable;
        for (std::size_t k = 0; k < shares[t].size(); ++k)
            all.answeredPerConnection[static_cast<std::size_t>(shares[t][k])] =
                r.answeredPerConnection[k];
    }
    all.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return all;
}

}  // namespace bench
