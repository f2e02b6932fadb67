#include "engine/platform/ScoreHistory.h"

#include <algorithm>

namespace engine {

std::vector<ScoreRow> ScoreHistory::prune(std::vector<ScoreRow> rows, std::int64_t nowMs) {
    std::sort(rows.begin(), rows.end(), [](const ScoreRow& x, const ScoreRow& y) {
        return x.atMs != y.atMs ? x.atMs < y.atMs : x.score < y.score;
    });
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.empty())
        return rows;
    // The first row reaching the highest score decides the all-time rank and its tie-break.
    auto best =
        std::min_element(rows.begin(), rows.end(), [](const ScoreRow& x, const ScoreRow& y) {
            return x.score != y.score ? x.score > y.score : x.atMs < y.atMs;
        });
    const ScoreRow allTimeBest = *best;
    std::vector<ScoreRow> kept;
    // Walking from the newest, a row survives only when it beats everything after it.
    bool any = false;
    std::int64_t highestLater = 0;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        bool dominated = any && highestLater > it->score;
        bool stale = it->atMs < nowMs - kWeekMs && !(*it == allTimeBest);
        if (!dominated && !stale)
            kept.push_back(*it);
        if (!any || it->score > highestLater)
            highestLater = it->score;
        any = true;
    }
    std::reverse(kept.begin(), kept.end());
    return kept;
}

std::vector<ScoreRow> ScoreHistory::merge(std::vector<ScoreRow> a, const std::vector<ScoreRow>& b,
                                          std::int64_t nowMs) {
    a.insert(a.end(), b.begin(), b.end());
    return prune(std::move(a), nowMs);
}

}  // namespace engine
