#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>

namespace halvo_server {

/// One line per request: time (UTC), client address, method, path (without the query),
/// status, request and answer sizes. Bodies are never written, so nothing a client signs
/// with, and no setting, reaches the log. Safe from any thread. Lines are gathered and
/// written at least every fifth of a second (and when the object goes), whole lines in one
/// write to a descriptor opened for appending, so lines of several threads (or processes)
/// never mix, and busy threads do not queue for the file one line at a time.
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
    void flushEvery();
    void flush(std::string& lines);

    int fd_;
    bool own_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::string pending_;
    bool stopping_ = false;
    std::thread flusher_;
};

/// Now as "YYYY-MM-DDTHH:MM:SSZ".
std::string utcNowIso();

}  // namespace halvo_server
