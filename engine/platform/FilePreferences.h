#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/platform/PlayerNotices.h"
#include "engine/platform/Preferences.h"

namespace engine {

class BackgroundWriter;

/// Preferences kept in one JSON file, written atomically by flush(). A file that exists but
/// cannot be read as preferences is never overwritten blindly: it is moved aside under a name
/// ending in ".unreadable-" and a time stamp (once: a copy of the same content already there is
/// not made again), the player is told and the store starts with whatever it could read. When
/// even that fails the store refuses to write, so nothing the player had is lost. The file is
/// read with FileReader: a FIFO, device or folder in its place, or a file over
/// FileReader::kPreferencesLimit, counts as unreadable.
class FilePreferences : public Preferences {
public:
    /// How the file looked when it was opened.
    enum class Opened {
        Fresh,      ///< there was no file yet
        Loaded,     ///< every value was read
        Recovered,  ///< some or all of it was unreadable; a copy was kept beside it
        Locked,     ///< unreadable and could not be kept aside: writes are refused
    };

    /// Opens (and reads) the file at `file`; its folder must exist. Never throws for a bad
    /// file; see opened(). What the player must know (a file kept aside, preferences that
    /// will not be written) goes to `notices` when given; it must outlive the store.
    explicit FilePreferences(std::filesystem::path file, PlayerNotices* notices = nullptr);

    /// Writes every value to the file if anything changed since the last flush (a clean store
    /// returns true at once). False, with a logged error, when the write failed: the file
    /// then keeps its previous content and the values stay pending for the next flush. The
    /// first failure after a success is also a notice for the player (see writeFinished).
    bool flush() override;

    /// The outcome of a write of this file, from flush() itself or from the background
    /// writer's completion (which the owner of the writer forwards here, on the main thread).
    /// A failed write of the newest content leaves the values pending, so the next flush
    /// writes them again. The player is told once when writing stops working (or a write is
    /// in place but not made durable), and again only after a write has worked in between.
    void writeFinished(bool ok, const std::string& error, std::uint64_t ticket);

    /// From now on flush() only builds the file's text and hands it to `writer`, whose thread
    /// writes it; write failures come back through the writer's completion. Null writes in
    /// flush() again. The writer must outlive its use here.
    void setBackgroundWriter(BackgroundWriter* writer) { writer_ = writer; }
    /// The writer's ticket of the last content flush() handed it (0 before any).
    std::uint64_t lastTicket() const { return lastTicket_; }

    /// How opening went.
    Opened opened() const { return opened_; }
    /// The file these preferences live in.
    const std::filesystem::path& file() const { return file_; }
    /// Where the unreadable file was kept, when opened() is Recovered.
    const std::filesystem::path& keptAside() const { return keptAside_; }

    /// The file's name inside the data folder.
    static constexpr const char* kFileName = "preferences.json";

private:
    void load();
    void keepAside(const std::string& problem, const std::string* text);
    void tell(PlayerNotice::Kind kind, std::string text);

    std::filesystem::path file_;
    std::filesystem::path keptAside_;
    Opened opened_ = Opened::Fresh;
    BackgroundWriter* writer_ = nullptr;
    std::uint64_t lastTicket_ = 0;
    PlayerNotices* notices_;
    bool writeFailed_ = false;
};

}  // namespace engine
