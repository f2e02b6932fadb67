/*
 * Cuts one page out of a ranking that is already sorted, by working out a half-open index range
 * and copying it. A negative maxResults counts as 0 and gives an empty page.
 */
#include "engine/platform/ScoreWindow.h"

#include <algorithm>

namespace engine {

std::vector<ScoreEntry> scoreWindow(const std::vector<ScoreEntry>& ranking, const ScoreQuery& query,
                                    const std::string& userId) {
    const std::size_t size = static_cast<std::size_t>(std::max(0, query.maxResults));
    std::size_t first = 0;
    if (query.start == ScoreQuery::Start::PlayerCentered && size > 0) {
        auto me = std::find_if(ranking.begin(), ranking.end(),
                               [&](const ScoreEntry& e) { return e.userId == userId; });
        if (me != ranking.end()) {
            std::size_t at = static_cast<std::size_t>(me - ranking.begin());
            // With 10 entries and size 5, index 9 gives 9 - 2 = 7, pulled back below to 10 - 5 =
            // 5; index 1 gives 0.
            first = at > (size - 1) / 2 ? at - (size - 1) / 2 : 0;
            if (ranking.size() >= size)
                first = std::min(first, ranking.size() - size);
        }
    }
    first = std::min(first, ranking.size());
    std::size_t last = std::min(ranking.size(), first + size);
    return std::vector<ScoreEntry>(ranking.begin() + static_cast<std::ptrdiff_t>(first),
                                   ranking.begin() + static_cast<std::ptrdiff_t>(last));
}

}  // namespace engine
