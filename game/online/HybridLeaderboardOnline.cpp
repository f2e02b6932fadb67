// The hybrid half of a query: the social service's scores and the names of their players,
// merged into the league's fillers. Answers arrive on the service's poll; an answer for a
// leaderboard that no longer exists is dropped.

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/platform/SocialService.h"
#include "engine/scene/Engine.h"
#include "game/online/HybridLeaderboard.h"
#include "game/services/Services.h"

namespace Halvo {
namespace {

const char* timeScope(engine::ScoreQuery::TimeSpan span) {
    switch (span) {
        case engine::ScoreQuery::TimeSpan::AllTime:
            return "AllTime";
        case engine::ScoreQuery::TimeSpan::Week:
            return "Week";
        case engine::ScoreQuery::TimeSpan::Day:
            return "Day";
    }
    return "?";
}

const char* userScope(engine::ScoreQuery::Collection collection) {
    return collection == engine::ScoreQuery::Collection::Public ? "Global" : "Social";
}

const char* rangeStart(engine::ScoreQuery::Start start) {
    return start == engine::ScoreQuery::Start::Top ? "Top" : "PlayerCentered";
}

// The range, scope and time fields the query logs share.
std::string queryFields(const engine::ScoreQuery& query) {
    // The engine may be absent, in which case the last field, the clock time, prints as 0.
    engine::Engine* e = engine::Engine::current();
    return fmt::format("{}->{} | {} | {} | {} | {}", engine::ScoreQuery::kMaxResults,
                       query.maxResults, rangeStart(query.start), timeScope(query.timeSpan),
                       userScope(query.collection), e ? e->clock().realTime() : 0.0);
}

engine::ScoreQuery allTimeGlobal() {
    engine::ScoreQuery query;
    query.timeSpan = engine::ScoreQuery::TimeSpan::AllTime;
    query.collection = engine::ScoreQuery::Collection::Public;
    return query;
}

// A page without an entry for the player logs score 0 and an empty id, so a 0 in this line does
// not prove a real score of 0.
void logReceived(const engine::ScorePage& page, const engine::ScoreQuery& query) {
    engine::SocialService* social = Service<engine::SocialService>();
    engine::Log::message("Received {} scores | userScore:{} | userId:{} | localId:{} | {}",
                         page.entries.size(), page.player ? page.player->score : 0,
                         page.player ? page.player->userId : std::string(),
                         social ? social->userId() : std::string(), queryFields(query));
}

// Narrows a 64-bit score without wrapping: with a 32-bit int, 3,000,000,000 becomes 2,147,483,647
// instead of a negative number.
int toScore(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace

// First of three steps: the scores load here, onScores then asks for the names, and onProfiles
// merges and delivers. The query travels by value through both callbacks, because the caller's
// copy may be gone when a later poll answers.
void HybridLeaderboard::queryScores(Query query) {
    engine::SocialService* social = Service<engine::SocialService>();
    const engine::ScoreQuery scoreQuery = allTimeGlobal();
    engine::Log::message("Querying {} | 0 scores before query | {}", leaderboardId,
                         queryFields(scoreQuery));
    social->loadScores(leaderboardId, scoreQuery,
                       [this, alive = lifetime_.watch(), query, scoreQuery](
                           engine::SocialStatus status, const engine::ScorePage& page) {
                           // Must come before any use of the captured this: the callback can
                           // outlive the board, and an expired watch means its members are gone.
                           if (alive.expired())
                               return;
                           // Logged before the status is looked at, so a failed load leaves a line
                           // too.
                           logReceived(page, scoreQuery);
                           // A failed load counts as a board without scores.
                           onScores(query, status == engine::SocialStatus::Success
                                               ? page.entries
                                               : std::vector<engine::ScoreEntry>{});
                       });
}

void HybridLeaderboard::onScores(Query query, const std::vector<engine::ScoreEntry>& scores) {
    engine::SocialService* social = Service<engine::SocialService>();
    // With no scores there are no names to ask for, so the league is filled from the fillers
    // alone, through the same path as an offline board.
    if (scores.empty() || !social) {
        HandleOfflineBoard(query.league, query.fillers, query.score, query.callback);
        return;
    }
    // One id per score, in score order and with repeats kept, since onProfiles pairs names with
    // scores by index.
    std::vector<std::string> ids;
    for (const engine::ScoreEntry& score : scores)
        ids.push_back(score.userId);
    // The scores are copied into the callback, as the reference passed in need not outlive this
    // call.
    social->loadUserNames(
        ids, [this, alive = lifetime_.watch(), query, scores](
                 engine::SocialStatus status, const std::vector<engine::UserProfile>& profiles) {
            if (alive.expired())
                return;
            // Missing names do not stop the board: the failure is logged and the merge goes on
            // with whatever profiles came.
            if (status != engine::SocialStatus::Success)
                engine::Log::warning("Player names unavailable: {}", engine::toString(status));
            onProfiles(query, scores, profiles);
        });
}

void HybridLeaderboard::onProfiles(const Query& query,
                                   const std::vector<engine::ScoreEntry>& scores,
                                   const std::vector<engine::UserProfile>& profiles) {
    engine::SocialService* social = Service<engine::SocialService>();
    // Stays empty without a service, and then no line is marked as the player's.
    const std::string localId = social ? social->userId() : std::string();
    Lines actual;
    for (std::size_t i = 0; i < scores.size(); ++i) {
        const engine::ScoreEntry& score = scores[i];
        // Profiles pair with scores by position; a missing one leaves the board's own name.
        const engine::UserProfile profile =
            i < profiles.size() ? profiles[i]
                                : engine::UserProfile{score.userId, score.displayName};
        engine::Log::message("{} | {} | {} | : {}", score.userId, profile.userId,
                             profile.displayName, score.score);
        // The first field is the zero-based place in the page. The player is matched by the
        // score's own id, not the profile's, so a missing profile cannot lose the mark, and the
        // empty check keeps a score without an id from matching an empty local id.
        actual.push_back({static_cast<int>(i), profile.displayName, toScore(score.score),
                          !localId.empty() && score.userId == localId});
    }
    Lines merged = MergeFillerAndActualBoards(query.fillers, actual, query.league.startScore,
                                              query.league.endScore, query.league.maxLines);
    keepResult(query.score, LeagueResult{query.league.name, std::move(merged)}, true,
               query.callback);
}

}  // namespace Halvo
