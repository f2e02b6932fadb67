/*
 * Sorts a set of measurements once, on construction, so that a percentile, the maximum or a count
 * above a limit needs no further pass over it. An empty set gives 0 for each figure.
 */
#include "bench/Samples.h"

#include <time.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace bench {

Samples::Samples(std::vector<double> values) : sorted_(std::move(values)) {
    std::sort(sorted_.begin(), sorted_.end());
}

double Samples::mean() const {
    if (sorted_.empty())
        return 0;
    return std::accumulate(sorted_.begin(), sorted_.end(), 0.0) /
           static_cast<double>(sorted_.size());
}

double Samples::percentile(double p) const {
    if (sorted_.empty())
        return 0;
    // Ranks count from 1: the median of 200 values has rank 100, index 99. Without the floor of 1,
    // p = 0 would wrap the unsigned index.
    const double rank = std::ceil(p / 100.0 * static_cast<double>(sorted_.size()));
    const auto index = static_cast<std::size_t>(std::max(rank, 1.0)) - 1;
    return sorted_[std::min(index, sorted_.size() - 1)];
}

double Samples::max() const {
    return sorted_.empty() ? 0 : sorted_.back();
}

long Samples::countAbove(double limit) const {
    // Values equal to the limit are not counted: 1, 2, 2, 3 has one above 2.
    return static_cast<long>(sorted_.end() -
                             std::upper_bound(sorted_.begin(), sorted_.end(), limit));
}

namespace {
double milliseconds(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}
}  // namespace

double threadCpuMilliseconds() {
    return milliseconds(CLOCK_THREAD_CPUTIME_ID);
}

double wallMilliseconds() {
    return milliseconds(CLOCK_MONOTONIC);
}

}  // namespace bench
