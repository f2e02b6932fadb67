#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// Crash-safe whole-file writes (FileReader reads). A write goes to a temporary file in the
/// same folder, is flushed and synced, renamed over the target and the folder is synced, so
/// after a crash at any moment the target holds the old or the new content, never a mix.
class AtomicFile {
public:
    /// Result of a write: ok, or the reason it failed (the target is then untouched).
    struct Result {
        bool ok = false;
        std::string error;
    };

    /// Replaces the content of `target` with `content`. The file is created with mode 0600
    /// (it may hold the player's save). Never throws for file-system trouble.
    static Result write(const std::filesystem::path& target, std::string_view content);
};

}  // namespace engine
