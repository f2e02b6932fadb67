#include "engine/platform/FilePreferences.h"

#include <signal.h>

#include <cerrno>
#include <cstdlib>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/AsideName.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/BackgroundWriter.h"
#include "engine/platform/FileReader.h"
#include "engine/platform/PreferencesFormat.h"

namespace engine {
namespace {

// A write killed half-way leaves its temporary file behind; the rename never happened, so
// it holds nothing the real file lacks. Files of a process still running are left alone.
void removeStaleTemporaries(const std::filesystem::path& file) {
    const std::string prefix = file.filename().string() + ".tmp-";
    std::error_code ec;
    std::filesystem::directory_iterator it(file.parent_path(), ec);
    if (ec)
        return;
    for (const auto& entry : it) {
        std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0)
            continue;
        char* end = nullptr;
        long pid = std::strtol(name.c_str() + prefix.size(), &end, 10);
        if (pid <= 0 || *end != '\0')
            continue;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH)
            continue;
        std::filesystem::remove(entry.path(), ec);
    }
}

// An earlier copy beside `file` that holds exactly `text`, so a file that stays partly
// readable start after start is kept aside once, not once a start.
std::optional<std::filesystem::path> earlierCopy(const std::filesystem::path& file,
                                                 const std::string& text) {
    const std::string prefix = file.filename().string() + ".unreadable-";
    std::error_code ec;
    std::filesystem::directory_iterator it(file.parent_path(), ec);
    if (ec)
        return std::nullopt;
    for (const auto& entry : it) {
        if (entry.path().filename().string().rfind(prefix, 0) != 0)
            continue;
        if (!entry.is_regular_file(ec) || entry.file_size(ec) != text.size())
            continue;
        auto copy = FileReader::read(entry.path(), FileReader::kPreferencesLimit);
        if (copy.text && *copy.text == text)
            return entry.path();
    }
    return std::nullopt;
}

}  // namespace

FilePreferences::FilePreferences(std::filesystem::path file, PlayerNotices* notices)
    : file_(std::move(file)), notices_(notices) {
    load();
}

void FilePreferences::load() {
    removeStaleTemporaries(file_);
    FileReader::Result read = FileReader::read(file_, FileReader::kPreferencesLimit);
    if (!read.text) {
        if (read.failure == FileReader::Failure::Missing) {
            opened_ = Opened::Fresh;
            return;
        }
        keepAside(read.error, nullptr);
        return;
    }
    PreferencesFormat::Parsed parsed = PreferencesFormat::parse(*read.text);
    replaceAll(std::move(parsed.values));
    if (parsed.problem.empty()) {
        opened_ = Opened::Loaded;
        return;
    }
    // A partly readable file stays where it is until the next write replaces it, so only a
    // copy is kept; a wholly unreadable one is moved out of the way at once.
    keepAside(parsed.problem, parsed.readable ? &*read.text : nullptr);
}

// `text` is the content to copy aside (the file stays); without it the file itself is moved.
void FilePreferences::keepAside(const std::string& problem, const std::string* text) {
    if (text) {
        if (auto earlier = earlierCopy(file_, *text)) {
            opened_ = Opened::Recovered;
            keptAside_ = *earlier;
            Log::warning("Preferences: {} {}; a copy is already kept as {}", file_.string(),
                         problem, earlier->string());
            return;
        }
    }
    std::filesystem::path aside = asideName(file_);
    std::string failure;
    if (text) {
        AtomicFile::Result copied = AtomicFile::write(aside, *text);
        if (!copied.ok)
            failure = copied.error;
    } else {
        std::error_code ec;
        std::filesystem::rename(file_, aside, ec);
        if (ec)
            failure = ec.message();
    }
    if (!failure.empty()) {
        opened_ = Opened::Locked;
        Log::error("Preferences: {} {}, and it could not be kept aside ({})", file_.string(),
                   problem, failure);
        tell(PlayerNotice::Kind::StorageLocked,
             "the preferences in " + file_.string() + " cannot be read (" + problem +
                 ") nor kept aside; nothing will be written there this run, so nothing is lost");
        return;
    }
    opened_ = Opened::Recovered;
    keptAside_ = aside;
    Log::warning("Preferences: {} {}; kept as {} and starting with what could be read",
                 file_.string(), problem, aside.string());
    tell(PlayerNotice::Kind::FileKeptAside, "the preferences in " + file_.string() +
                                                " could not all be read (" + problem +
                                                "); the file was kept as " + aside.string());
}

void FilePreferences::tell(PlayerNotice::Kind kind, std::string text) {
    if (notices_)
        notices_->post(kind, std::move(text));
}

bool FilePreferences::flush() {
    if (opened_ == Opened::Locked) {
        Log::error("Preferences: not writing {}: its unreadable content could not be kept aside",
                   file_.string());
        return false;
    }
    if (!dirty())
        return true;
    if (writer_) {
        // The frame only copies the values; the text is made on the writer's thread.
        lastTicket_ = writer_->submit(
            file_, [values = values()] { return PreferencesFormat::serialise(values); });
        markClean();
        if (opened_ == Opened::Fresh)
            opened_ = Opened::Loaded;
        return true;
    }
    std::string text;
    try {
        text = PreferencesFormat::serialise(values());
    } catch (const std::exception& e) {
        Log::error("Preferences: cannot serialise the preferences: {}", e.what());
        return false;
    }
    AtomicFile::Result result = AtomicFile::write(file_, text);
    if (result.ok)
        markClean();
    writeFinished(result.ok, result.error, lastTicket_);
    if (result.ok && opened_ == Opened::Fresh)
        opened_ = Opened::Loaded;
    return result.ok;
}

void FilePreferences::writeFinished(bool ok, const std::string& error, std::uint64_t ticket) {
    if (ok && error.empty()) {
        writeFailed_ = false;
        return;
    }
    if (!ok && ticket == lastTicket_)
        markChanged();  // the newest values are not on disk: the next flush tries again
    // One notice (and one log line) while writing keeps failing: a full disk fails every write.
    if (writeFailed_)
        return;
    writeFailed_ = true;
    if (ok) {
        Log::warning("Preferences: {}", error);
        tell(PlayerNotice::Kind::WriteFailed,
             "the preferences were written, but the disk did not confirm it (" + error +
                 "); they may not survive a power cut");
        return;
    }
    Log::error("Preferences: write failed, previous content kept: {}", error);
    tell(PlayerNotice::Kind::WriteFailed,
         "the preferences could not be written (" + error + "); the previous ones are kept");
}

}  // namespace engine
