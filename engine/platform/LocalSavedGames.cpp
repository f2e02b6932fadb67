/*
 * Versions the saved games of a slot and keeps one device from silently overwriting another. An
 * open settles any version left waiting on this device, then remembers the result as a snapshot
 * under a token. Reads are served from that snapshot, and a commit uses its version number as the
 * condition for the cloud write. Commits that hit a conflict or a network error leave their bytes
 * in the database, where the next open's settle finds them.
 */
#include "engine/platform/LocalSavedGames.h"

#include <algorithm>

#include "engine/platform/SocialCloud.h"
#include "engine/platform/SocialFailure.h"
#include "engine/platform/SocialStore.h"

namespace engine {
namespace {

SavedGameVersion asVersion(SavedGameVersion v, std::int64_t number) {
    v.metadata.version = number;
    return v;
}

}  // namespace

SavedGame LocalSavedGames::open(const LocalSession& session, const std::string& slot,
                                const ConflictResolver& resolver) {
    // The token is taken before settle runs, so an open that throws uses up a number but adds no
    // handle.
    Snapshot s{nextToken_++, session.userId, settle(session, slot, resolver)};
    open_.push_back(s);
    // The seventeenth open handle pushes out the first, whose token then fails in snapshot() with
    // BadArgument.
    if (open_.size() > kOpenLimit)
        open_.pop_front();
    return SavedGame{s.token, s.version.metadata};
}

SavedGameVersion LocalSavedGames::settle(const LocalSession& session, const std::string& slot,
                                         const ConflictResolver& resolver) {
    // The cloud is read even when nothing waits, so an open fails if the cloud cannot be read.
    SavedGameVersion stored = cloud_.readSave(session.accountName, slot);
    std::optional<SocialStore::PendingSave> pending = store_.pendingSave(session.userId, slot);
    if (!pending)
        return stored;
    // With a waiting version based on 4 and the cloud still at 4, it is uploaded as 5. With the
    // cloud at 6, both versions go to the resolver.
    if (stored.metadata.version == pending->baseVersion) {
        // Nothing happened in the cloud since: the waiting version simply goes up.
        SavedGameVersion next = asVersion(pending->version, pending->baseVersion + 1);
        SocialCloud::WriteResult r =
            cloud_.writeSaveIf(session.accountName, slot, pending->baseVersion, next);
        if (r.written) {
            store_.dropPendingSave(session.userId, slot);
            return next;
        }
        // Another device wrote between the read and the write, so the conflict is resolved against
        // what the cloud holds now.
        stored = r.stored;
    }
    SavedGameVersion chosen = resolve(session, stored, pending->version, resolver);
    // Reached only once a choice stands. If resolve throws, the waiting version stays for the next
    // open.
    store_.dropPendingSave(session.userId, slot);
    return chosen;
}

SavedGameVersion LocalSavedGames::resolve(const LocalSession& session,
                                          const SavedGameVersion& stored,
                                          const SavedGameVersion& incoming,
                                          const ConflictResolver& resolver) {
    const std::string& slot = stored.metadata.name;
    if (!resolver)
        throw SocialFailure(SocialStatus::Conflict, "a conflict waits and no resolver was given");
    ConflictChoice choice;
    try {
        choice = resolver(stored, incoming);
    } catch (const std::exception& e) {
        throw SocialFailure(SocialStatus::Conflict,
                            std::string("the conflict resolver failed: ") + e.what());
    }
    // Keeping the stored version needs no write, as the cloud already holds it.
    if (choice == ConflictChoice::Stored)
        return stored;
    // The incoming version is renumbered to follow the stored one: chosen over version 6, it
    // becomes 7, whatever number its commit gave it.
    SavedGameVersion next = asVersion(incoming, stored.metadata.version + 1);
    SocialCloud::WriteResult r =
        cloud_.writeSaveIf(session.accountName, slot, stored.metadata.version, next);
    if (!r.written)
        throw SocialFailure(SocialStatus::Conflict, "the cloud changed again while resolving");
    return next;
}

std::vector<SavedGameMetadata> LocalSavedGames::list(const LocalSession& session) {
    std::vector<SavedGameMetadata> list = cloud_.listSaves(session.accountName);
    // Equal times fall back to the name, which keeps the order the same from call to call.
    std::sort(list.begin(), list.end(), [](const SavedGameMetadata& a, const SavedGameMetadata& b) {
        return a.modifiedAtMs != b.modifiedAtMs ? a.modifiedAtMs > b.modifiedAtMs : a.name < b.name;
    });
    return list;
}

void LocalSavedGames::remove(const LocalSession& session, const std::string& slot) {
    // A version left waiting could bring the deleted slot back at the next open.
    store_.dropPendingSave(session.userId, slot);
    cloud_.deleteSave(session.accountName, slot);
}

// The user must match as well as the token, so a handle serves only the player who opened it. The
// reference points into open_ and must not be kept across a change to it.
const LocalSavedGames::Snapshot& LocalSavedGames::snapshot(const LocalSession& session,
                                                           const SavedGame& game) const {
    auto it = std::find_if(open_.begin(), open_.end(), [&](const Snapshot& s) {
        return s.token == game.token && s.userId == session.userId;
    });
    if (it == open_.end())
        throw SocialFailure(SocialStatus::BadArgument, "the saved game is not open");
    return *it;
}

SocialBytes LocalSavedGames::read(const LocalSession& session, const SavedGame& game) const {
    return snapshot(session, game).version.bytes;
}

SavedGameMetadata LocalSavedGames::commit(const LocalSession& session, const SavedGame& game,
                                          const SavedGameUpdate& update, const SocialBytes& bytes,
                                          const std::string& deviceName, std::int64_t nowMs) {
    if (update.playedTime.count() < 0)
        throw SocialFailure(SocialStatus::BadArgument, "a played time cannot be negative");
    // A copy, because the next statement erases the entry that the reference points to. The handle
    // is closed from here on whatever the outcome, so a retry needs a new open; the negative time
    // above is refused with the handle still open.
    const Snapshot s = snapshot(session, game);
    open_.erase(std::find_if(open_.begin(), open_.end(),
                             [&](const Snapshot& o) { return o.token == s.token; }));
    const std::string& slot = s.version.metadata.name;
    SocialStore::PendingSave pending;
    pending.baseVersion = s.version.metadata.version;
    SavedGameMetadata& m = pending.version.metadata;
    m = {slot, pending.baseVersion + 1, update.description, update.playedTime, deviceName, nowMs};
    pending.version.bytes = bytes;
    SocialCloud::WriteResult r;
    try {
        r = cloud_.writeSaveIf(session.accountName, slot, pending.baseVersion, pending.version);
    } catch (const SocialFailure& e) {
        // Only a network error keeps the bytes for a later upload; other failures are passed on
        // with nothing stored.
        if (e.status() == SocialStatus::NetworkError)
            store_.storePendingSave(session.userId, pending);
        throw;
    }
    if (!r.written) {
        store_.storePendingSave(session.userId, pending);
        throw SocialFailure(SocialStatus::Conflict, "the cloud holds version " +
                                                        std::to_string(r.stored.metadata.version) +
                                                        ", this one was made on version " +
                                                        std::to_string(pending.baseVersion));
    }
    // This version replaces whatever an earlier commit on this device left waiting.
    store_.dropPendingSave(session.userId, slot);
    return m;
}

}  // namespace engine
