#include "server/AccessLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace halvo_server {

// Formatted once a second per thread: the C library converts times under a lock of its own
// that every worker thread would otherwise take for every line.
std::string utcNowIso() {
    thread_local std::time_t last = -1;
    thread_local char text[32];
    std::time_t now = std::time(nullptr);
    if (now != last) {
        std::tm tm{};
        gmtime_r(&now, &tm);
        std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
        last = now;
    }
    return text;
}

AccessLog::AccessLog(const std::string& path)
    : fd_(path.empty() ? 2 : ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0640)),
      own_(!path.empty()) {
    if (fd_ < 0)
        throw std::runtime_error("cannot open the access log " + path);
    flusher_ = std::thread([this] { flushEvery(); });
}

AccessLog::~AccessLog() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    flusher_.join();
    if (own_)
        ::close(fd_);
}

void AccessLog::write(const std::string& address, const std::string& method,
                      const std::string& path, int status, std::size_t requestBytes,
                      std::size_t answerBytes) {
    // The path is the client's text: keep the line one line.
    std::string safePath;
    for (unsigned char c : path.substr(0, 200))
        safePath += (c < 0x20 || c == 0x7f) ? '?' : static_cast<char>(c);
    std::string when = utcNowIso();
    char line[512];
    int n =
        std::snprintf(line, sizeof line, "%s %s %s %s %d %zu %zu\n", when.c_str(), address.c_str(),
                      method.c_str(), safePath.c_str(), status, requestBytes, answerBytes);
    if (n <= 0)
        return;
    auto length = std::min(static_cast<std::size_t>(n), sizeof line - 1);
    line[length - 1] = '\n';  // a cut line still ends as one
    std::lock_guard lock(mutex_);
    pending_.append(line, length);
}

void AccessLog::flushEvery() {
    std::string lines;
    std::unique_lock lock(mutex_);
    for (;;) {
        bool stop = wake_.wait_for(lock, std::chrono::milliseconds(200), [&] { return stopping_; });
        lines.swap(pending_);
        lock.unlock();
        flush(lines);
        lock.lock();
        if (stop)
            return;
    }
}

// Whole lines only, so that a write the kernel cuts short never leaves half a line behind
// another process's.
void AccessLog::flush(std::string& lines) {
    constexpr std::size_t kChunk = 1 << 16;
    std::size_t start = 0;
    while (start < lines.size()) {
        std::size_t end = std::min(lines.size(), start + kChunk);
        if (end < lines.size())
            end = lines.rfind('\n', end - 1) + 1;
        if (end <= start)
            end = lines.size();
        ssize_t n = ::write(fd_, lines.data() + start, end - start);
        if (n <= 0)
            break;
        start += static_cast<std::size_t>(n);
    }
    lines.clear();
}

}  // namespace halvo_server
