/*
 * Keeps each player's scores in the device's database and in a shared cloud folder, and answers
 * ranking queries from the database. A report goes device, cloud, device, so both sides end with
 * the same merged rows. A query first copies the cloud's board into the database through
 * importBoard, then ranks it there. The names stored by that import are what names() later finds
 * for other players.
 */
#include "engine/platform/LocalLeaderboards.h"

#include <algorithm>
#include <limits>

#include "engine/platform/ScoreHistory.h"
#include "engine/platform/ScoreWindow.h"
#include "engine/platform/SocialCloud.h"
#include "engine/platform/SocialStore.h"

namespace engine {
namespace {

// All time maps to the smallest 64-bit value, so one lower bound on the time serves the three
// spans.
std::int64_t spanStart(ScoreQuery::TimeSpan span, std::int64_t nowMs) {
    switch (span) {
        case ScoreQuery::TimeSpan::Day:
            return nowMs - ScoreHistory::kDayMs;
        case ScoreQuery::TimeSpan::Week:
            return nowMs - ScoreHistory::kWeekMs;
        case ScoreQuery::TimeSpan::AllTime:
            break;
    }
    return std::numeric_limits<std::int64_t>::min();
}

}  // namespace

void LocalLeaderboards::report(const LocalSession& session, const std::string& boardId,
                               std::int64_t score, std::int64_t nowMs) {
    // The new score is merged with the rows already on the device, so scores the cloud missed
    // earlier travel with this one.
    std::vector<ScoreRow> rows =
        ScoreHistory::merge(store_.scores(boardId, session.userId), {{score, nowMs}}, nowMs);
    // Written before the cloud is asked: if mergeScores throws, the score is already kept here.
    store_.replaceScores(boardId, session.userId, rows);
    rows = cloud_.mergeScores(boardId, {session.userId, session.displayName, rows}, nowMs);
    store_.replaceScores(boardId, session.userId, rows);
}

void LocalLeaderboards::importBoard(const LocalSession& session, const std::string& boardId,
                                    std::int64_t nowMs) {
    // Read before the transaction starts, so a cloud failure leaves the database as it was.
    std::vector<SocialCloud::PlayerScores> players = cloud_.readBoard(boardId);
    store_.transaction([&] {
        for (const SocialCloud::PlayerScores& p : players) {
            // The device may hold scores of its own player that the cloud has not taken yet.
            std::vector<ScoreRow> rows =
                p.userId == session.userId
                    ? ScoreHistory::merge(store_.scores(boardId, p.userId), p.rows, nowMs)
                    : ScoreHistory::prune(p.rows, nowMs);
            store_.replaceScores(boardId, p.userId, rows);
            // The player's own name is not stored, since names() takes it from the session.
            if (p.userId != session.userId)
                store_.storeUserName(p.userId, p.displayName);
        }
    });
}

ScorePage LocalLeaderboards::load(const LocalSession& session, const std::string& boardId,
                                  const ScoreQuery& query, std::int64_t nowMs) {
    importBoard(session, boardId, nowMs);
    const bool social = query.collection == ScoreQuery::Collection::Social;
    std::vector<ScoreEntry> ranking = store_.ranking(boardId, spanStart(query.timeSpan, nowMs),
                                                     social ? &session.userId : nullptr);
    ScorePage page;
    // Searched in the full ranking, not the page, so the player's entry is filled even when the
    // window leaves it out.
    for (const ScoreEntry& e : ranking) {
        if (e.userId == session.userId)
            page.player = e;
    }
    page.entries = scoreWindow(ranking, query, session.userId);
    page.total = static_cast<int>(ranking.size());
    return page;
}

std::vector<UserProfile> LocalLeaderboards::names(const LocalSession& session,
                                                  const std::vector<std::string>& userIds) {
    std::vector<UserProfile> profiles;
    profiles.reserve(userIds.size());
    for (const std::string& id : userIds) {
        std::string name = id == session.userId ? session.displayName : store_.userName(id);
        profiles.push_back({id, std::move(name)});
    }
    return profiles;
}

}  // namespace engine
