#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace engine {

/// Thrown when no usable data folder can be found or made; the message names the folder.
class DataFolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where the player's data lives: the `--data-dir` folder when given, else
/// $XDG_DATA_HOME/halvo when that variable holds an absolute path, else
/// $HOME/.local/share/halvo.
class DataFolder {
public:
    /// The folder to use, without touching the disk. `overrideDir` is the command line's
    /// choice (empty or nullopt: none); `xdgDataHome` and `home` are the environment's values
    /// (nullptr: unset). Throws DataFolderError when nothing usable is given.
    static std::filesystem::path resolve(const std::optional<std::string>& overrideDir,
                                         const char* xdgDataHome, const char* home);

    /// resolve() with the process environment.
    static std::filesystem::path resolveFromEnvironment(
        const std::optional<std::string>& overrideDir);

    /// Creates `folder` (and its parents; new folders get mode 0700) if needed. Throws
    /// DataFolderError naming the folder when it cannot be made or is not a folder.
    static void ensureExists(const std::filesystem::path& folder);
};

}  // namespace engine
