/*
 * Refills a bucket from the time since its last request, with no timer, under one mutex.
 */
#include "server/RateLimiter.h"

#include <algorithm>

namespace halvo_server {

bool RateLimiter::allow(const std::string& address, Clock::time_point now) {
    if (rate_ <= 0)
        return true;
    std::lock_guard lock(mutex_);
    if (buckets_.size() > 10000)
        prune(now);
    auto [it, fresh] = buckets_.try_emplace(address, Bucket{burst_, now});
    Bucket& b = it->second;
    if (!fresh) {
        double seconds = std::chrono::duration<double>(now - b.last).count();
        // At 20 a second, an empty bucket holds 5 tokens after 0.25 seconds.
        b.tokens = std::min(burst_, b.tokens + seconds * rate_);
        b.last = now;
    }
    if (b.tokens < 1)
        return false;
    b.tokens -= 1;
    return true;
}

void RateLimiter::prune(Clock::time_point now) {
    // Pruning scans the whole table under the lock, hence once a second at most.
    if (now - lastPrune_ < std::chrono::seconds(1))
        return;
    lastPrune_ = now;
    std::erase_if(buckets_, [&](const auto& entry) {
        double seconds = std::chrono::duration<double>(now - entry.second.last).count();
        // A bucket full by now equals a fresh one, so dropping it changes no answer.
        return entry.second.tokens + seconds * rate_ >= burst_;
    });
}

}  // namespace halvo_server
