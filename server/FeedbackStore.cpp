#include "server/FeedbackStore.h"

#include <chrono>

namespace halvo_server {

std::unique_ptr<FeedbackStore> FeedbackStore::open(const std::string& spec, int keepKeysSeconds) {
    bool postgres = spec.rfind("postgresql://", 0) == 0 || spec.rfind("postgres://", 0) == 0 ||
                    spec.find('=') != std::string::npos;
    return postgres ? openPostgresStore(spec, keepKeysSeconds)
                    : openSqliteStore(spec, keepKeysSeconds);
}

std::int64_t unixNow() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::optional<std::int64_t> KeyExpiry::due(std::int64_t now) {
    constexpr std::int64_t kEverySeconds = 5;
    constexpr std::int64_t kClockMarginSeconds = 60;
    std::int64_t last = last_.load();
    if (now - last < kEverySeconds || !last_.compare_exchange_strong(last, now))
        return std::nullopt;
    return now - keep_ - kClockMarginSeconds;
}

}  // namespace halvo_server
