/*
 * Splits a score range into leagues and answers ranking queries about them. GetLeagueRanking tries
 * the cached board first, then collects the league and its fillers and goes either to the social
 * service or straight to the offline board. keepResult stores a finished board and then calls
 * back. CreateLeagues has to come before the first query, since without leagues a query carries an
 * empty league and no fillers.
 */
#include "game/online/HybridLeaderboard.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/platform/SocialService.h"
#include "engine/scene/Engine.h"
#include "game/services/Services.h"

namespace Halvo {
namespace {

double unscaledTime() {
    engine::Engine* e = engine::Engine::current();
    return e ? e->clock().realTime() : 0.0;
}

}  // namespace

HybridLeaderboard::HybridLeaderboard(Mode mode_, std::string leaderboardId_)
    : mode(mode_), leaderboardId(std::move(leaderboardId_)) {}

HybridLeaderboard HybridLeaderboard::CreateHybridLeaderboard(Mode mode, std::string leaderboardId) {
    return HybridLeaderboard(mode, std::move(leaderboardId));
}

HybridLeaderboard& HybridLeaderboard::SetFillerOptions(int randomKey_, int fillerLowerScore_,
                                                       int fillerHigherScore_,
                                                       float fillerVariation_, int fillerSnap_,
                                                       float fillerSnapProbability_) {
    randomKey = randomKey_;
    fillerLowerScore = fillerLowerScore_;
    fillerHigherScore = fillerHigherScore_;
    fillerVariation = fillerVariation_;
    fillerSnap = fillerSnap_;
    fillerSnapProbability = fillerSnapProbability_;
    // GenerateFillerEntries returns early while entries exist, so the new options take effect only
    // after this reset.
    dummyLeaderboardEntries.reset();
    return *this;
}

HybridLeaderboard& HybridLeaderboard::CreateLeagues(std::vector<std::string> names, int maxScore,
                                                    int maxLines, int roundTo) {
    if (names.empty())
        throw std::invalid_argument("A leaderboard needs at least one league name");
    if (roundTo < 1)
        throw std::invalid_argument("League width rounding must be at least 1");
    const int count = static_cast<int>(names.size());
    // For maxScore 1000, three names and roundTo 50, the width is 333, cut to 300: the leagues run
    // 0 to 300, 301 to 600, and 601 upwards.
    int width = maxScore / count;
    width -= width % roundTo;
    leaguesList.clear();
    for (int i = 0; i < count; ++i) {
        League league;
        league.name = std::move(names[static_cast<std::size_t>(i)]);
        league.startScore = i == 0 ? 0 : i * width + 1;
        league.endScore = i == count - 1 ? std::numeric_limits<int>::max() : (i + 1) * width;
        league.maxLines = maxLines;
        leaguesList.push_back(std::move(league));
    }
    leagueMinScore = leaguesList.front().startScore;
    leagueMaxScore = leaguesList.back().endScore;
    // The fillers are keyed by the whole League value, so entries of the old leagues would not be
    // found for changed ones.
    dummyLeaderboardEntries.reset();
    ResetCache();
    cache_result.reset();
    return *this;
}

const HybridLeaderboard::League* HybridLeaderboard::leagueOf(int score) const {
    // Scores below the lowest league count in it, scores above the highest in that one.
    const int low = std::max(score, leagueMinScore);
    const int high = std::min(score, leagueMaxScore);
    for (const League& league : leaguesList) {
        if (league.startScore <= low && league.endScore >= high)
            return &league;
    }
    return nullptr;
}

void HybridLeaderboard::GetLeagueRanking(int score, Callback callback) {
    // keepResult compares answers with this remembered score, so it must change before a query
    // starts.
    if (score != cache_user_score) {
        ResetCache();
        cache_user_score = score;
    }
    if (cache_result && unscaledTime() < cache_start_time + cache_seconds) {
        if (callback)
            callback(*cache_result);
        return;
    }
    Query query;
    query.score = score;
    query.callback = std::move(callback);
    // League and fillers are copied into the query, so they stay valid if the leagues are replaced
    // while an answer is pending.
    if (const League* league = leagueOf(score)) {
        query.league = *league;
        query.fillers = GetLeagueFillerEntries(*league);
    }
    engine::SocialService* social = Service<engine::SocialService>();
    if (mode == Mode::hybrid && social && social->authenticated()) {
        queryScores(std::move(query));
        return;
    }
    // The callback was moved into the query above, so it has to be taken from there.
    HandleOfflineBoard(query.league, query.fillers, score, query.callback);
}

void HybridLeaderboard::ResetCache() {
    // Puts the expiry at time 0, which a clock counting up from 0 has already reached; a start of
    // 0 would instead make the board look fresh for the first 1200 seconds.
    cache_start_time = -static_cast<double>(cache_seconds);
}

void HybridLeaderboard::keepResult(int score, LeagueResult result, bool fromService,
                                   const Callback& callback) {
    // An answer for a score that is no longer the cached one must not stand in for the new
    // score's board; and only boards with real scores are served from the cache, so a late
    // offline answer leaves the cache stale.
    if (score == cache_user_score) {
        cache_result = result;
        if (fromService)
            cache_start_time = unscaledTime();
        else
            ResetCache();
    }
    // Runs last, so a callback that asks for another ranking finds the cache already updated.
    if (callback)
        callback(result);
}

}  // namespace Halvo
