#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace halvo_server {

/// A token bucket per client address: `perSecond` requests a second on average, bursts up
/// to `burst`. A rate of 0 lets everything through. Safe from any thread. Buckets that have
/// filled up again are dropped now and then, so the table stays small.
class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;

    RateLimiter(double perSecond, double burst) : rate_(perSecond), burst_(burst) {}

    /// True when `address` may make one more request at `now` (and counts it).
    bool allow(const std::string& address, Clock::time_point now = Clock::now());

private:
    struct Bucket {
        double tokens;
        Clock::time_point last;
    };
    void prune(Clock::time_point now);

    double rate_;
    double burst_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
    Clock::time_point lastPrune_{};
};

}  // namespace halvo_server
