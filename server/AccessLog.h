#pragma once

#include <cstddef>
#include <string>

namespace halvo_server {

/// One line per request: time (UTC), client address, method, path (without the query),
/// status, request and answer sizes. Bodies are never written, so nothing a client signs
/// with, and no setting, reaches the log. Safe from any thread: each line is one write to a
/// descriptor opened for appending, so lines of several threads (or processes) never mix.
class AccessLog {
public:
    /// Standard error when `path` is empty; otherwise appends to the file. Throws
    /// std::runtime_error when the file cannot be opened.
    explicit AccessLog(const std::string& path);
    ~AccessLog();
    AccessLog(const AccessLog&) = delete;
    AccessLog& operator=(const AccessLog&) = delete;

    void write(const std::string& address, const std::string& method, const std::string& path,
               int status, std::size_t requestBytes, std::size_t answerBytes);

private:
    int fd_;
    bool own_;
};

/// Now as "YYYY-MM-DDTHH:MM:SSZ".
std::string utcNowIso();

}  // namespace halvo_server
