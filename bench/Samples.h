#pragma once

#include <vector>

namespace bench {

/// Summary figures of a set of measurements (nearest-rank percentiles).
class Samples {
public:
    explicit Samples(std::vector<double> values);

    double mean() const;
    double median() const { return percentile(50); }
    /// The smallest value that `p` percent of the values do not exceed.
    double percentile(double p) const;
    double max() const;
    /// How many values are above `limit`.
    long countAbove(double limit) const;
    std::size_t size() const { return sorted_.size(); }

private:
    std::vector<double> sorted_;
};

/// CPU time used by the calling thread so far, in milliseconds.
double threadCpuMilliseconds();

/// Wall time on a monotonic clock, in milliseconds.
double wallMilliseconds();

}  // namespace bench
