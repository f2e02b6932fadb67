#include "game/persistence/GPG_CloudSaveSystem.h"

#include <chrono>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/platform/SocialService.h"
#include "game/persistence/FrameStamp.h"
#include "game/persistence/SaveContent.h"
#include "game/persistence/SaveManager.h"
#include "game/persistence/SecurePlayerPrefs.h"
#include "game/services/Services.h"

namespace Halvo {
namespace {

engine::SocialService* social() {
    return Service<engine::SocialService>();
}

std::string localDateTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[64];
    // With a four-digit year the text is 19 characters and a terminator, well inside the buffer.
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

}  // namespace

GPG_CloudSaveSystem& GPG_CloudSaveSystem::Instance() {
    // The instance lives until the program exits, which is why the service callbacks can capture a
    // plain this pointer.
    static GPG_CloudSaveSystem instance;
    return instance;
}

bool GPG_CloudSaveSystem::Authenticated() const {
    engine::SocialService* s = social();
    return s && s->authenticated();
}

std::string GPG_CloudSaveSystem::UserId() const {
    // A true Authenticated() implies that a service is registered, so the result of the second
    // lookup is used without a null check.
    return Authenticated() ? social()->userId() : std::string();
}

std::string GPG_CloudSaveSystem::UserName() const {
    return Authenticated() ? social()->displayName() : std::string();
}

engine::SocialBytes GPG_CloudSaveSystem::ToBytes(const std::string& text) {
    return engine::SocialBytes(text.begin(), text.end());
}

std::string GPG_CloudSaveSystem::FromBytes(const engine::SocialBytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

void GPG_CloudSaveSystem::Save(const std::string& data, const std::string& dataname) {
    if (!Authenticated()) {
        engine::Log::message("{} Not authenticated! Saving aborted.", FrameStamp::prefix());
        return;
    }
    engine::Log::message("{} Saving progress to the cloud... filename: {}", FrameStamp::prefix(),
                         dataname);
    m_saving = true;
    // The bytes are copied into a member because commit needs them only after the open completes,
    // when the caller's string may be gone. This and m_saving must be set before open is called.
    dataToSave = ToBytes(data);
    open(dataname);
}

void GPG_CloudSaveSystem::Load(const std::string& hashedKey, LoadCallback callback) {
    ProcessLoadedData = std::move(callback);
    engine::Log::message("Loading game progress from the cloud. {}", FrameStamp::prefix());
    m_saving = false;
    open(hashedKey);
}

void GPG_CloudSaveSystem::showUI() {
    if (picker) {
        picker();
        return;
    }
    engine::Log::error("{} Save Game client is null...", FrameStamp::prefix());
}

engine::ConflictChoice GPG_CloudSaveSystem::Resolve(const engine::SavedGameVersion& stored,
                                                    const engine::SavedGameVersion& incoming) {
    engine::Log::message("Resolving conflict in Saves. {} Vs {}", stored.metadata.description,
                         incoming.metadata.description);
    // An empty version loses without being decrypted. The stored side is tested first, so two
    // empty versions give Incoming.
    if (stored.bytes.empty())
        return engine::ConflictChoice::Incoming;
    if (incoming.bytes.empty())
        return engine::ConflictChoice::Stored;
    // The comparison needs the plain save texts, so both sides are decrypted first.
    const std::string first = SecurePlayerPrefs::DecryptSave(FromBytes(stored.bytes));
    const std::string second = SecurePlayerPrefs::DecryptSave(FromBytes(incoming.bytes));
    return SaveManager::IsFirstBetterThanSecond(first, second) ? engine::ConflictChoice::Stored
                                                               : engine::ConflictChoice::Incoming;
}

void GPG_CloudSaveSystem::open(const std::string& name) {
    engine::SocialService* s = social();
    if (!s)
        return;
    // Raised before the request goes out, so that read can tell whether its callback started
    // another open.
    opening_ = true;
    s->openSavedGame(
        name, Resolve,
        [this](engine::SocialStatus status, const engine::SavedGame& g) { opened(status, g); });
}

void GPG_CloudSaveSystem::opened(engine::SocialStatus status, const engine::SavedGame& game) {
    // Taken once so that all log lines of this answer carry the same frame number.
    const std::string stamp = FrameStamp::prefix();
    engine::Log::message("{} Cloud SavedGameOpened status: {}", stamp, engine::toString(status));
    engine::Log::message("{} Cloud SavedGameOpened desc: {}", stamp, game.metadata.description);
    if (status != engine::SocialStatus::Success) {
        engine::Log::warning("{} Error opening game: {}", stamp, engine::toString(status));
        return;
    }
    if (m_saving)
        commit(game);
    else
        read(game);
}

void GPG_CloudSaveSystem::commit(const engine::SavedGame& game) {
    engine::SocialService* s = social();
    if (!s)
        return;
    engine::SavedGameUpdate update;
    // Without loaded content the played time is 0. The conversion to milliseconds drops the
    // fraction: 12.3456 seconds become 12345.
    const float seconds = SaveManager::content ? SaveManager::content->gameplayTime() : 0.0f;
    update.playedTime = std::chrono::milliseconds(static_cast<std::int64_t>(seconds * 1000));
    update.description = "Saved game at " + localDateTime() + " by device " + s->deviceName();
    s->commitSavedGame(game, update, dataToSave,
                       [](engine::SocialStatus status, const engine::SavedGameMetadata& written) {
                           engine::Log::message("{} Cloud SavedGameWritten: {}",
                                                FrameStamp::prefix(), engine::toString(status));
                           if (status == engine::SocialStatus::Success)
                               engine::Log::message("Game {} written", written.description);
                           else
                               engine::Log::warning("Error saving game: {}",
                                                    engine::toString(status));
                           // Cleared after success and failure alike, so a failed write does not
                           // keep the sync pending; nothing here retries it.
                           SaveManager::CloudSyncPending = false;
                       });
}

void GPG_CloudSaveSystem::read(const engine::SavedGame& game) {
    engine::SocialService* s = social();
    if (!s)
        return;
    s->readSavedGame(game, [this](engine::SocialStatus status, const engine::SocialBytes& bytes) {
        engine::Log::message("{} Cloud SavedGameLoaded: {}", FrameStamp::prefix(),
                             engine::toString(status));
        if (status != engine::SocialStatus::Success) {
            engine::Log::warning("Error reading game: {}", engine::toString(status));
            return;
        }
        // The callback is copied because it may call Load itself, which would replace
        // ProcessLoadedData while it is still running.
        LoadCallback callback = ProcessLoadedData;
        // An empty slot is a successful read with nothing in it, so the callback still runs, with
        // an empty text. A failed read has already returned above without running it.
        if (bytes.empty()) {
            engine::Log::message("No data saved to the cloud yet...");
            if (callback)
                callback("");
            return;
        }
        engine::Log::message("Decoding cloud data from bytes.");
        // Lowered just before the callback, so that a true value afterwards can only come from an
        // open made since. If the callback calls Save while signed in, open raises the flag and
        // commit clears the pending sync later; if it starts nothing, the sync ends below.
        opening_ = false;
        if (callback)
            callback(FromBytes(bytes));
        // The comparison may have started a write or another read of its own: the sync is
        // over only when it did not.
        if (!opening_)
            SaveManager::CloudSyncPending = false;
    });
}

}  // namespace Halvo
