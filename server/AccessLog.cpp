#include "server/AccessLog.h"

#include <ctime>
#include <stdexcept>

namespace halvo_server {

std::string utcNowIso() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return text;
}

AccessLog::AccessLog(const std::string& path)
    : file_(path.empty() ? stderr : std::fopen(path.c_str(), "a")), own_(!path.empty()) {
    if (!file_)
        throw std::runtime_error("cannot open the access log " + path);
}

AccessLog::~AccessLog() {
    if (own_)
        std::fclose(file_);
}

void AccessLog::write(const std::string& address, const std::string& method,
                      const std::string& path, int status, std::size_t requestBytes,
                      std::size_t answerBytes) {
    // The path is the client's text: keep the line one line.
    std::string safePath;
    for (unsigned char c : path.substr(0, 200))
        safePath += (c < 0x20 || c == 0x7f) ? '?' : static_cast<char>(c);
    std::string when = utcNowIso();
    std::lock_guard lock(mutex_);
    std::fprintf(file_, "%s %s %s %s %d %zu %zu\n", when.c_str(), address.c_str(), method.c_str(),
                 safePath.c_str(), status, requestBytes, answerBytes);
    std::fflush(file_);
}

}  // namespace halvo_server
