#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Crash-safe whole-file writes (FileReader reads). A write goes to a temporary file in the
/// same folder, is flushed and synced, renamed over the target and the folder is synced, so
/// after a crash at any moment the target holds the old or the new content, never a mix.
class AtomicFile {
public:
    /// Result of a write: ok, or the reason it failed (the target is then untouched). An ok
    /// write with an error text is in place but its folder could not be synced, so it may not
    /// survive a power cut.
    struct Result {
        bool ok = false;
        std::string error;
    };

    /// The file-system calls of one write, in the order they are made.
    enum class Call { Open, Write, Sync, Close, Rename, SyncFolder };

    /// Decides, before each call, whether it fails: the errno to fail it with, or 0 to make it.
    using Fault = std::function<int(Call call, const std::filesystem::path& path)>;

    /// Replaces the content of `target` with `content`. The file is created with mode 0600
    /// (it may hold the player's save). Never throws for file-system trouble.
    static Result write(const std::filesystem::path& target, std::string_view content);

    /// Makes the calls of every later write ask `fault` first (empty: none fail), so a test
    /// can have any single call fail as a full or broken disk would. Any thread; the fault is
    /// called on the writing thread.
    static void setFault(Fault fault);
};

}  // namespace engine
