#include "engine/platform/SocialCloud.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/FileReader.h"
#include "engine/platform/SocialFailure.h"
#include "engine/platform/SocialNames.h"

namespace engine {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

constexpr int kFormat = 1;

// Being noreturn, it can end a branch in functions that must return a value, such as readJson.
[[noreturn]] void unreachable(const std::string& why) {
    throw SocialFailure(SocialStatus::NetworkError, "cloud folder: " + why);
}

void ensureFolder(const fs::path& folder) {
    try {
        DataFolder::ensureExists(folder);
    } catch (const DataFolderError& e) {
        unreachable(e.what());
    }
}

// Holds the cloud folder's lock for its lifetime; the lock goes with the process if it dies.
class FolderLock {
public:
    // The lock belongs to this one open descriptor, so a second FolderLock in the same process
    // would wait for the first forever. Methods that hold one must not call another method that
    // takes one.
    explicit FolderLock(const fs::path& folder) {
        ensureFolder(folder);
        fs::path file = folder / ".lock";
        fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ < 0)
            unreachable("cannot open " + file.string() + ": " + std::strerror(errno));
        // flock waits until the other holder lets go, and a signal can interrupt that wait with
        // EINTR, which only means trying again.
        while (::flock(fd_, LOCK_EX) != 0) {
            if (errno != EINTR) {
                // close may overwrite errno, so the reason is saved first. The destructor does not
                // run when a constructor throws, hence the explicit close.
                int saved = errno;
                ::close(fd_);
                unreachable("cannot lock " + file.string() + ": " + std::strerror(saved));
            }
        }
    }
    // Closing the descriptor releases the lock. The ".lock" file stays, so that all processes keep
    // locking the same file.
    ~FolderLock() { ::close(fd_); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_ = -1;
};

// The parsed file, or nullopt when it does not exist.
std::optional<json> readJson(const fs::path& file) {
    // A cloud file holds one saved game or profile: a few megabytes at most.
    FileReader::Result read = FileReader::read(file, FileReader::kSaveLimit * 2);
    if (!read.text) {
        // Only a missing file counts as "never written". Any other read failure throws, otherwise
        // a caller could take an existing save for an empty slot and write over it.
        if (read.failure == FileReader::Failure::Missing)
            return std::nullopt;
        unreachable(read.error);
    }
    const std::optional<std::string>& text = read.text;
    try {
        json parsed = json::parse(*text);
        // A file without "format" yields 0 and is refused. The SocialFailure thrown here is not a
        // json::exception, so it passes the handler below unchanged.
        if (!parsed.is_object() || parsed.value("format", 0) != kFormat)
            throw SocialFailure(SocialStatus::Corrupt, file.string() + " has an unknown form");
        return parsed;
    } catch (const json::exception& e) {
        throw SocialFailure(SocialStatus::Corrupt, file.string() + " is not readable: " + e.what());
    }
}

void writeJson(const fs::path& file, const json& content) {
    // The parent folders appear with the first write, so reads must cope with their absence.
    ensureFolder(file.parent_path());
    AtomicFile::Result result = AtomicFile::write(file, content.dump());
    if (!result.ok)
        unreachable(result.error);
}

// The slot name is stored inside because the file name is only a digest and cannot be turned back
// into it. The bytes go in as Base64 since JSON strings hold text, not arbitrary binary.
json toJson(const SavedGameVersion& v) {
    return json{{"format", kFormat},
                {"name", v.metadata.name},
                {"version", v.metadata.version},
                {"description", v.metadata.description},
                {"playedTimeMs", v.metadata.playedTime.count()},
                {"deviceName", v.metadata.deviceName},
                {"modifiedAtMs", v.metadata.modifiedAtMs},
                {"data", crypto::base64Encode(v.bytes)}};
}

// Every field is required: at() throws on a missing key and get() on a wrong type, and both end as
// Corrupt. The keys must match those toJson writes.
SavedGameVersion savedGameFrom(const json& j, const fs::path& file) {
    try {
        SavedGameVersion v;
        v.metadata.name = j.at("name").get<std::string>();
        v.metadata.version = j.at("version").get<std::int64_t>();
        v.metadata.description = j.at("description").get<std::string>();
        v.metadata.playedTime = std::chrono::milliseconds(j.at("playedTimeMs").get<std::int64_t>());
        v.metadata.deviceName = j.at("deviceName").get<std::string>();
        v.metadata.modifiedAtMs = j.at("modifiedAtMs").get<std::int64_t>();
        auto bytes = crypto::base64Decode(j.at("data").get<std::string>());
        // Version 0 stands for a slot never written, so a file that claims it, or a negative one,
        // is refused.
        if (!bytes || v.metadata.version < 1)
            throw SocialFailure(SocialStatus::Corrupt, file.string() + " holds a bad version");
        v.bytes = std::move(*bytes);
        return v;
    } catch (const json::exception& e) {
        throw SocialFailure(SocialStatus::Corrupt, file.string() + " is not readable: " + e.what());
    }
}

json toJson(const SocialCloud::PlayerScores& p) {
    json rows = json::array();
    for (const ScoreRow& r : p.rows)
        rows.push_back({{"score", r.score}, {"atMs", r.atMs}});
    return json{{"format", kFormat},
                {"userId", p.userId},
                {"displayName", p.displayName},
                {"scores", rows}};
}

// Reads what toJson writes for PlayerScores. One malformed row rejects the whole file rather than
// giving a partial history.
SocialCloud::PlayerScores playerScoresFrom(const json& j, const fs::path& file) {
    try {
        SocialCloud::PlayerScores p;
        p.userId = j.at("userId").get<std::string>();
        p.displayName = j.at("displayName").get<std::string>();
        for (const json& r : j.at("scores"))
            p.rows.push_back({r.at("score").get<std::int64_t>(), r.at("atMs").get<std::int64_t>()});
        // The file name is the user id; a file that says otherwise was not written by us.
        if (!SocialNames::isValidUserId(p.userId) || file.stem() != p.userId)
            throw SocialFailure(SocialStatus::Corrupt, file.string() + " names another user");
        return p;
    } catch (const json::exception& e) {
        throw SocialFailure(SocialStatus::Corrupt, file.string() + " is not readable: " + e.what());
    }
}

// The ".json" files of `folder` (none when it does not exist).
std::vector<fs::path> jsonFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    if (!fs::exists(folder, ec))
        return files;
    // A failed increment sets ec and ends the loop, so the check after it throws instead of
    // passing off a partial list as complete. The order of the files is unspecified.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() == ".json")
            files.push_back(it->path());
    }
    if (ec)
        unreachable("cannot list " + folder.string() + ": " + ec.message());
    return files;
}

// Stands in for a missing file, so callers can compare versions without a special case for the
// first write.
SavedGameVersion emptySlot(const std::string& slot) {
    SavedGameVersion v;
    v.metadata.name = slot;
    return v;
}

}  // namespace

fs::path SocialCloud::accountFolder(const std::string& accountName) const {
    return folder_ / "accounts" / SocialNames::fileStem(accountName);
}

fs::path SocialCloud::saveFile(const std::string& accountName, const std::string& slot) const {
    return accountFolder(accountName) / "saves" / (SocialNames::fileStem(slot) + ".json");
}

fs::path SocialCloud::boardFolder(const std::string& boardId) const {
    return folder_ / "leaderboards" / SocialNames::fileStem(boardId);
}

SocialCloud::Account SocialCloud::signIn(const std::string& accountName,
                                         const std::string& displayName,
                                         const std::string& rename) {
    // Held from the read to the write: without it, two devices signing in to a new account
    // together could each make a user id, and one would be lost.
    FolderLock lock(folder_);
    const fs::path file = accountFolder(accountName) / "account.json";
    Account account;
    std::optional<json> stored = readJson(file);
    if (stored) {
        try {
            account.userId = stored->at("userId").get<std::string>();
            account.displayName = stored->at("displayName").get<std::string>();
        } catch (const json::exception& e) {
            throw SocialFailure(SocialStatus::Corrupt, file.string() + ": " + e.what());
        }
        if (!SocialNames::isValidUserId(account.userId))
            throw SocialFailure(SocialStatus::Corrupt, file.string() + " holds a bad user id");
        // Nothing to change, so the file is not rewritten. The displayName argument is ignored for
        // an existing account; only rename can alter the stored name.
        if (rename.empty() || rename == account.displayName)
            return account;
        account.displayName = rename;
    } else {
        account.userId = SocialNames::newUserId();
        account.displayName = rename.empty() ? displayName : rename;
    }
    writeJson(file, json{{"format", kFormat},
                         {"userId", account.userId},
                         {"displayName", account.displayName}});
    return account;
}

std::optional<SocialCloud::FileIdentity> SocialCloud::identityOf(const fs::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0)
        return std::nullopt;
    return FileIdentity{
        static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
        static_cast<std::uint64_t>(st.st_size),
        static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
        static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec};
}

SavedGameVersion SocialCloud::readSaveFile(const fs::path& file, const std::string& slot) {
    const std::optional<FileIdentity> identity = identityOf(file);
    if (identity && known_ && known_->file == file && known_->identity == *identity)
        return known_->version;
    std::optional<json> stored = readJson(file);
    if (!stored) {
        known_.reset();
        return emptySlot(slot);
    }
    SavedGameVersion version = savedGameFrom(*stored, file);
    // Taken before the read: a file replaced in between is read again next time.
    if (identity)
        known_ = KnownSave{file, *identity, version};
    return version;
}

SavedGameVersion SocialCloud::readSave(const std::string& accountName, const std::string& slot) {
    FolderLock lock(folder_);
    return readSaveFile(saveFile(accountName, slot), slot);
}

SocialCloud::WriteResult SocialCloud::writeSaveIf(const std::string& accountName,
                                                  const std::string& slot,
                                                  std::int64_t expectedVersion,
                                                  const SavedGameVersion& next) {
    FolderLock lock(folder_);
    const fs::path file = saveFile(accountName, slot);
    WriteResult result;
    result.stored = readSaveFile(file, slot);
    if (result.stored.metadata.version != expectedVersion)
        return result;
    known_.reset();
    writeJson(file, toJson(next));
    result.written = true;
    result.stored = next;
    if (const std::optional<FileIdentity> identity = identityOf(file))
        known_ = KnownSave{file, *identity, next};
    return result;
}

std::vector<SavedGameMetadata> SocialCloud::listSaves(const std::string& accountName) {
    FolderLock lock(folder_);
    std::vector<SavedGameMetadata> list;
    for (const fs::path& file : jsonFiles(accountFolder(accountName) / "saves")) {
        try {
            if (std::optional<json> j = readJson(file))
                list.push_back(savedGameFrom(*j, file).metadata);
        } catch (const SocialFailure& e) {
            // Only a damaged file is skipped. A folder that cannot be used concerns the whole
            // list, so that failure goes on to the caller.
            if (e.status() != SocialStatus::Corrupt)
                throw;
            Log::warning("Social: skipping a saved game file: {}", e.what());
        }
    }
    return list;
}

void SocialCloud::deleteSave(const std::string& accountName, const std::string& slot) {
    FolderLock lock(folder_);
    const fs::path file = saveFile(accountName, slot);
    std::error_code ec;
    // remove reports a missing file by returning false without setting ec, so deleting an
    // unwritten slot succeeds.
    fs::remove(file, ec);
    if (ec)
        unreachable("cannot remove " + file.string() + ": " + ec.message());
}

std::vector<SocialCloud::PlayerScores> SocialCloud::readBoard(const std::string& boardId) {
    FolderLock lock(folder_);
    std::vector<PlayerScores> players;
    for (const fs::path& file : jsonFiles(boardFolder(boardId))) {
        try {
            if (std::optional<json> j = readJson(file))
                players.push_back(playerScoresFrom(*j, file));
        } catch (const SocialFailure& e) {
            // As in listSaves, one corrupt player file costs only that player's scores, while
            // other failures end the read.
            if (e.status() != SocialStatus::Corrupt)
                throw;
            Log::warning("Social: skipping a leaderboard file: {}", e.what());
        }
    }
    return players;
}

std::vector<ScoreRow> SocialCloud::mergeScores(const std::string& boardId, const PlayerScores& mine,
                                               std::int64_t nowMs) {
    // The id becomes a file name as it stands, not as a digest, so its form is checked before any
    // path is built. 32 hexadecimal digits cannot contain a separator or "..".
    if (!SocialNames::isValidUserId(mine.userId))
        throw SocialFailure(SocialStatus::BadArgument, "not a user id");
    FolderLock lock(folder_);
    const fs::path file = boardFolder(boardId) / (mine.userId + ".json");
    // Starting from mine means the caller's display name replaces the stored one; only the rows
    // are combined.
    PlayerScores merged = mine;
    try {
        // If parsing throws, the assignment never happens and merged.rows still holds the caller's
        // rows.
        if (std::optional<json> j = readJson(file))
            merged.rows = ScoreHistory::merge(merged.rows, playerScoresFrom(*j, file).rows, nowMs);
    } catch (const SocialFailure& e) {
        if (e.status() != SocialStatus::Corrupt)
            throw;
        // Only this player's own scores were in it, and the device has them too.
        Log::warning("Social: replacing an unreadable leaderboard file: {}", e.what());
    }
    // Needed when there was no readable file, since merge has already pruned otherwise; pruning
    // twice changes nothing. With 40 at time 100 stored and 50 at time 200 submitted, only 50
    // remains, as it is both later and higher.
    merged.rows = ScoreHistory::prune(std::move(merged.rows), nowMs);
    writeJson(file, toJson(merged));
    return merged.rows;
}

}  // namespace engine
