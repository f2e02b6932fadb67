#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// One score a player submitted to a board, and when (milliseconds since the Unix epoch).
struct ScoreRow {
    std::int64_t score = 0;
    std::int64_t atMs = 0;
    bool operator==(const ScoreRow&) const = default;
};

/// The scores one player keeps on one board: enough to know the best of every time span
/// (all time, the last 7 days, the last 24 hours), and no more.
class ScoreHistory {
public:
    static constexpr std::int64_t kDayMs = 24LL * 60 * 60 * 1000;
    static constexpr std::int64_t kWeekMs = 7 * kDayMs;

    /// `rows` without duplicates and without the rows no span can need at `nowMs`: a row is
    /// dropped when a later (or simultaneous) row has a higher score, or when it is older than
    /// a week and not the first time the all-time best was reached. Sorted by time.
    static std::vector<ScoreRow> prune(std::vector<ScoreRow> rows, std::int64_t nowMs);

    /// The union of `a` and `b`, pruned.
    static std::vector<ScoreRow> merge(std::vector<ScoreRow> a, const std::vector<ScoreRow>& b,
                                       std::int64_t nowMs);
};

}  // namespace engine
