#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "engine/platform/HttpClient.h"

// Polls the client as frames would (about 1 ms apart) until `done` holds or `limitSeconds`
// of wall time pass; true when `done` held. The limit only stops a broken test from hanging.
inline bool pollUntil(engine::HttpClient& client, const std::function<bool()>& done,
                      double limitSeconds = 20) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        client.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// One form post, polled to its end; nullopt when it never ended within the limit.
inline std::optional<engine::HttpResponse> postAndWait(engine::HttpClient& client,
                                                       const std::string& url,
                                                       const engine::FormFields& fields) {
    std::optional<engine::HttpResponse> got;
    auto handle = client.postForm(url, fields, [&](const engine::HttpResponse& r) { got = r; });
    pollUntil(client, [&] { return got.has_value(); });
    return got;
}

// A loopback listener that accepts connections and never says a word, on its own thread.
class SilentListener {
public:
    SilentListener() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        listen(fd_, 16);
        thread_ = std::thread([this] {
            while (!stop_) {
                int c = accept(fd_, nullptr, nullptr);
                if (c >= 0)
                    held_.push_back(c);
            }
        });
    }
    ~SilentListener() {
        stop_ = true;
        shutdown(fd_, SHUT_RDWR);
        close(fd_);
        thread_.join();
        for (int c : held_)
            close(c);
    }
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::vector<int> held_;
    std::thread thread_;
};

// A loopback port with nothing listening on it (bound, then closed).
inline int closedPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    close(fd);
    return ntohs(a.sin_port);
}
