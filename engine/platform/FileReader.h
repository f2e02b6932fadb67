#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// Reads whole files the game did not write itself (configuration, preferences, scripts,
/// tables) without ever blocking or growing without bound: the file is opened non-blocking,
/// so a FIFO or a device cannot hang the open, refused unless it is a regular file, and read
/// only up to a limit that fits its kind.
class FileReader {
public:
    /// Why a read gave no text.
    enum class Failure {
        None,        ///< the text was read
        Missing,     ///< there is no such file
        NotRegular,  ///< a folder, FIFO, socket or device
        TooLarge,    ///< larger than the limit
        Unreadable,  ///< it exists but cannot be opened or read (permissions, I/O error)
    };

    /// What a read gave: the text, or the failure and what went wrong, without the file's name
    /// ("is not a regular file (a FIFO)"), for a message that names the file itself.
    struct Result {
        std::optional<std::string> text;
        Failure failure = Failure::None;
        std::string error;
    };

    /// Size limits in bytes for the kinds of files the game reads.
    static constexpr std::size_t kConfigLimit = 1u << 20;        ///< configuration files
    static constexpr std::size_t kPreferencesLimit = 16u << 20;  ///< the preferences file
    static constexpr std::size_t kScriptLimit = 4u << 20;        ///< scripted input
    static constexpr std::size_t kTableLimit = 4u << 20;         ///< language tables, texts
    static constexpr std::size_t kFontLimit = 64u << 20;         ///< font files
    static constexpr std::size_t kSaveLimit = 4u << 20;          ///< save backups to import

    /// Reads all of `file` when it is a regular file of at most `limit` bytes. Never throws
    /// for file-system trouble and never blocks on a FIFO or device.
    static Result read(const std::filesystem::path& file, std::size_t limit);

    /// Whether `file` could be read by read() with `limit`, without reading it: for files
    /// another library opens itself (fonts). Failure::None when it could; never blocks.
    static Failure probe(const std::filesystem::path& file, std::size_t limit);

    /// A short phrase for `failure` ("is not a regular file", ...).
    static const char* describe(Failure failure);
};

}  // namespace engine
