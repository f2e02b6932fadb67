#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bench {

/// What a figure is held to: at most (or below, when `strict`) `limit`, in the figure's unit;
/// or, for a rate, at least `limit` (`floor`).
struct Goal {
    double limit = 0;
    bool strict = false;
    bool floor = false;

    static Goal atMost(double limit) { return {limit, false, false}; }
    static Goal below(double limit) { return {limit, true, false}; }
    static Goal atLeast(double limit) { return {limit, false, true}; }
    bool met(double value) const {
        if (floor)
            return value >= limit;
        return strict ? value < limit : value <= limit;
    }
};

/// One measured value: a name ("match/frame_cpu_p99"), the value, its unit, the goal it is
/// compared against if any, and a short note on how it was measured.
struct Figure {
    std::string name;
    double value = 0;
    std::string unit;
    std::optional<Goal> goal;
    std::string note;
};

/// Keeps a figure for the reporter; scenarios that measure more than a time per iteration
/// (percentiles, counts, child processes) record theirs here.
void record(Figure figure);

/// Every figure recorded so far, in order.
const std::vector<Figure>& recorded();

/// Marks the run of a scenario that recorded its own figures, so its Google Benchmark time
/// is not reported as a figure too.
constexpr const char* kRecordsOwnFigures = "records_own_figures";

}  // namespace bench
