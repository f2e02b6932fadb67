#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/platform/LocalSession.h"
#include "engine/platform/SocialTypes.h"

namespace engine {

class SocialCloud;
class SocialStore;

/// The saved games of the local social service. The cloud folder holds the newest version
/// of each slot; an open remembers the version it saw, and a commit writes the next version
/// only if the cloud still holds that one. When another device wrote in between, the commit
/// ends with Conflict and its bytes wait in the device's database (as do the bytes of a commit
/// the cloud could not take); the next open of the slot on this device first uploads them
/// when the cloud has not moved, or else hands both versions to the conflict resolver, whose
/// choice becomes the newest version. Failures throw (SocialFailure, SqliteError).
class LocalSavedGames {
public:
    LocalSavedGames(SocialStore& store, SocialCloud& cloud) : store_(store), cloud_(cloud) {}

    /// Opens `slot`, settling a waiting conflict first (see the class comment).
    SavedGame open(const LocalSession& session, const std::string& slot,
                   const ConflictResolver& resolver);
    /// The bytes the open found.
    SocialBytes read(const LocalSession& session, const SavedGame& game) const;
    /// Writes the next version and closes the handle.
    SavedGameMetadata commit(const LocalSession& session, const SavedGame& game,
                             const SavedGameUpdate& update, const SocialBytes& bytes,
                             const std::string& deviceName, std::int64_t nowMs);
    /// The written slots, the most recently written first.
    std::vector<SavedGameMetadata> list(const LocalSession& session);
    /// Deletes the slot in the cloud and any version of it waiting on this device.
    void remove(const LocalSession& session, const std::string& slot);
    /// Forgets every open handle.
    void closeAll() { open_.clear(); }

    /// How many handles stay good at once; opening more forgets the oldest.
    static constexpr std::size_t kOpenLimit = 16;

private:
    struct Snapshot {
        std::uint64_t token = 0;
        std::string userId;
        SavedGameVersion version;
    };

    SavedGameVersion settle(const LocalSession& session, const std::string& slot,
                            const ConflictResolver& resolver);
    SavedGameVersion resolve(const LocalSession& session, const SavedGameVersion& stored,
                             const SavedGameVersion& incoming, const ConflictResolver& resolver);
    const Snapshot& snapshot(const LocalSession& session, const SavedGame& game) const;

    SocialStore& store_;
    SocialCloud& cloud_;
    std::deque<Snapshot> open_;
    std::uint64_t nextToken_ = 1;
};

}  // namespace engine
