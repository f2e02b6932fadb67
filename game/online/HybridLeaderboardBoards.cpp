// The boards a query answers with: the offline board (fillers and the player's line) and the
// merge of real scores into the fillers. Both work on copies; the generated fillers never
// change.

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/platform/SocialService.h"
#include "game/online/HybridLeaderboard.h"
#include "game/services/Services.h"

namespace Halvo {
namespace {

using Lines = HybridLeaderboard::Lines;
using Line = HybridLeaderboard::LeaderboardLine;

// Best first; lines with equal scores keep their order.
void orderAndRank(Lines& lines) {
    std::stable_sort(lines.begin(), lines.end(),
                     [](const Line& a, const Line& b) { return a.score > b.score; });
    int rank = 1;
    for (Line& line : lines)
        line.rank = rank++;
}

std::string localUserName() {
    engine::SocialService* social = Service<engine::SocialService>();
    return social && social->authenticated() ? social->displayName() : std::string();
}

// Takes the player's own real line, when it is still among `actual`, into `result` in the
// place of the (first) lowest line.
void placePlayer(Lines& result, Lines& actual) {
    const std::string name = localUserName();
    if (name.empty())
        return;
    auto own = std::find_if(actual.begin(), actual.end(),
                            [&](const Line& line) { return line.userName == name; });
    if (own == actual.end())
        return;
    if (!result.empty()) {
        auto lowest =
            std::min_element(result.begin(), result.end(),
                             [](const Line& a, const Line& b) { return a.score < b.score; });
        result.erase(lowest);
    }
    Line player = *own;
    player.isPlayer = true;
    result.push_back(std::move(player));
    actual.erase(own);
}

}  // namespace

void HybridLeaderboard::HandleOfflineBoard(const League& league, const Lines& leaderboardLeague,
                                           int score, const Callback& callback) {
    Lines lines(leaderboardLeague.begin(),
                leaderboardLeague.empty() ? leaderboardLeague.end() : leaderboardLeague.end() - 1);
    lines.push_back({0, "Me", score, true});
    orderAndRank(lines);
    keepResult(score, LeagueResult{league.name, std::move(lines)}, false, callback);
}

HybridLeaderboard::Lines HybridLeaderboard::MergeFillerAndActualBoards(const Lines& ActualBoard,
                                                                       const League& league) {
    return MergeFillerAndActualBoards(GetLeagueFillerEntries(league), ActualBoard,
                                      league.startScore, league.endScore, league.maxLines);
}

HybridLeaderboard::Lines HybridLeaderboard::MergeFillerAndActualBoards(const Lines& FillerBoard,
                                                                       const Lines& ActualBoard,
                                                                       int minScore, int maxScore,
                                                                       int maxLines) {
    // 64-bit: the highest league reaches the largest 32-bit score.
    const std::int64_t tolerance =
        maxLines > 0 ? (static_cast<std::int64_t>(maxScore) - minScore) / maxLines * 3 : 0;
    Lines actual = ActualBoard;
    Lines result;
    for (const Line& filler : FillerBoard) {
        const std::int64_t from = std::max<std::int64_t>(minScore, filler.score - tolerance);
        const std::int64_t to = std::min<std::int64_t>(maxScore, filler.score + tolerance);
        auto real = std::find_if(actual.begin(), actual.end(), [&](const Line& line) {
            return line.score >= from && line.score <= to;
        });
        if (real == actual.end()) {
            result.push_back(filler);
        } else {
            result.push_back(*real);
            actual.erase(real);
        }
    }
    engine::Log::message("Checking for player in online LB");
    placePlayer(result, actual);
    orderAndRank(result);
    return result;
}

}  // namespace Halvo
