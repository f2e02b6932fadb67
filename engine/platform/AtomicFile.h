#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Whole-file reads and crash-safe whole-file writes. A write goes to a temporary file in the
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

    /// The whole content of `file`, or nullopt when it cannot be opened or read; `error`
    /// (if given) receives the reason. A missing file sets `missing` (if given) to true.
    static std::optional<std::string> read(const std::filesystem::path& file,
                                           std::string* error = nullptr, bool* missing = nullptr);
};

}  // namespace engine
