/*
 * Formats each request into a local buffer and hands it to the descriptor in one write, with no
 * shared buffer or lock.
 */
#include "server/AccessLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace halvo_server {

std::string utcNowIso() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    // gmtime_r fills the caller's own struct, where gmtime would share one between threads.
    gmtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return text;
}

AccessLog::AccessLog(const std::string& path)
    : fd_(path.empty() ? 2 : ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0640)),
      own_(!path.empty()) {
    if (fd_ < 0)
        throw std::runtime_error("cannot open the access log " + path);
}

// Standard error belongs to the process and stays open. A constructor that threw never gets here.
AccessLog::~AccessLog() {
    if (own_)
        ::close(fd_);
}

void AccessLog::write(const std::string& address, const std::string& method,
                      const std::string& path, int status, std::size_t requestBytes,
                      std::size_t answerBytes) {
    // The path is the client's text: keep the line one line.
    std::string safePath;
    // The unsigned type matters: as negative chars, UTF-8 bytes from 0x80 up would count as below
    // 0x20 and become '?'.
    for (unsigned char c : path.substr(0, 200))
        safePath += (c < 0x20 || c == 0x7f) ? '?' : static_cast<char>(c);
    std::string when = utcNowIso();
    char line[512];
    int n =
        std::snprintf(line, sizeof line, "%s %s %s %s %d %zu %zu\n", when.c_str(), address.c_str(),
                      method.c_str(), safePath.c_str(), status, requestBytes, answerBytes);
    if (n > 0) {
        // snprintf returns the length the full line needs, which may exceed the buffer.
        auto length = std::min(static_cast<std::size_t>(n), sizeof line - 1);
        (void)!::write(fd_, line, length);
    }
}

}  // namespace halvo_server
