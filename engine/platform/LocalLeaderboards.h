#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/LocalSession.h"
#include "engine/platform/SocialTypes.h"

namespace engine {

class SocialCloud;
class SocialStore;

/// The leaderboards of the local social service. Scores live in the cloud folder (one file
/// per board and player, so every device and every account sharing the folder sees them)
/// and are copied into the device's database, which ranks them. The time spans are rolling:
/// the last 24 hours and the last 7 days. The social collection holds the player alone (a
/// local profile has no friends). Failures throw (SocialFailure, SqliteError).
class LocalLeaderboards {
public:
    LocalLeaderboards(SocialStore& store, SocialCloud& cloud) : store_(store), cloud_(cloud) {}

    /// Records `score` at `nowMs` on the device, then merges it into the cloud. A score the
    /// cloud could not take stays on the device and goes up with the next report.
    void report(const LocalSession& session, const std::string& boardId, std::int64_t score,
                std::int64_t nowMs);

    /// The page `query` asks for, as the cloud holds the board at `nowMs`.
    ScorePage load(const LocalSession& session, const std::string& boardId, const ScoreQuery& query,
                   std::int64_t nowMs);

    /// One profile per id, in order; unknown users have an empty display name.
    std::vector<UserProfile> names(const LocalSession& session,
                                   const std::vector<std::string>& userIds);

private:
    void importBoard(const LocalSession& session, const std::string& boardId, std::int64_t nowMs);

    SocialStore& store_;
    SocialCloud& cloud_;
};

}  // namespace engine
