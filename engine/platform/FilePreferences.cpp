#include "engine/platform/FilePreferences.h"

#include <signal.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/BackgroundWriter.h"
#include "engine/platform/PreferencesFormat.h"

namespace engine {
namespace {

std::string timeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// A free name beside `file` that says what it holds; never an existing file.
std::filesystem::path asideName(const std::filesystem::path& file) {
    std::filesystem::path base = file;
    base += ".unreadable-" + timeStamp();
    std::filesystem::path candidate = base;
    std::error_code ec;
    for (int n = 1; std::filesystem::exists(candidate, ec); ++n) {
        candidate = base;
        candidate += "-" + std::to_string(n);
    }
    return candidate;
}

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

}  // namespace

FilePreferences::FilePreferences(std::filesystem::path file) : file_(std::move(file)) {
    load();
}

void FilePreferences::load() {
    removeStaleTemporaries(file_);
    std::string error;
    bool missing = false;
    auto text = AtomicFile::read(file_, &error, &missing);
    if (!text) {
        if (missing) {
            opened_ = Opened::Fresh;
            return;
        }
        keepAside("cannot be read (" + error + ")", true);
        return;
    }
    PreferencesFormat::Parsed parsed = PreferencesFormat::parse(*text);
    replaceAll(std::move(parsed.values));
    if (parsed.problem.empty()) {
        opened_ = Opened::Loaded;
        return;
    }
    // A partly readable file stays where it is until the next write replaces it, so only a
    // copy is kept; a wholly unreadable one is moved out of the way at once.
    keepAside(parsed.problem, !parsed.readable);
}

void FilePreferences::keepAside(const std::string& problem, bool moveIt) {
    std::filesystem::path aside = asideName(file_);
    std::error_code ec;
    if (moveIt) {
        std::filesystem::rename(file_, aside, ec);
    } else {
        std::filesystem::copy_file(file_, aside, ec);
    }
    if (ec) {
        opened_ = Opened::Locked;
        Log::error(
            "Preferences: {} {}, and it could not be kept aside ({}); the preferences will "
            "not be written this run so that nothing is lost",
            file_.string(), problem, ec.message());
        return;
    }
    opened_ = Opened::Recovered;
    keptAside_ = aside;
    Log::warning("Preferences: {} {}; kept as {} and starting with what could be read",
                 file_.string(), problem, aside.string());
}

bool FilePreferences::flush() {
    if (opened_ == Opened::Locked) {
        Log::error("Preferences: not writing {}: its unreadable content could not be kept aside",
                   file_.string());
        return false;
    }
    if (!dirty())
        return true;
    std::string text;
    try {
        text = PreferencesFormat::serialise(values());
    } catch (const std::exception& e) {
        Log::error("Preferences: cannot serialise the preferences: {}", e.what());
        return false;
    }
    if (writer_) {
        lastTicket_ = writer_->submit(file_, std::move(text));
        markClean();
        if (opened_ == Opened::Fresh)
            opened_ = Opened::Loaded;
        return true;
    }
    AtomicFile::Result result = AtomicFile::write(file_, text);
    if (!result.ok) {
        Log::error("Preferences: write failed, previous content kept: {}", result.error);
        return false;
    }
    if (!result.error.empty())
        Log::warning("Preferences: {}", result.error);
    markClean();
    if (opened_ == Opened::Fresh)
        opened_ = Opened::Loaded;
    return true;
}

}  // namespace engine
