#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

/// Thrown when no folder of the game's assets can be found; the message lists where it looked.
class AssetsFolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where the shipped files (configuration defaults, language tables, text resources) live.
/// Looked for, in this order: the folder the caller names (command line), $HALVO_ASSETS, the
/// installed layout <prefix>/share/halvo/assets beside the executable's bin folder, and the
/// source tree's assets folder this build was made from. A folder counts only when it holds
/// the marker file config.json.
class AssetsFolder {
public:
    /// The file every assets folder holds.
    static constexpr const char* kMarker = "config.json";

    /// The places to look, in order, without touching the disk. Empty or null sources are
    /// left out. `executable` is the running program's path (may be empty).
    static std::vector<std::filesystem::path> candidates(
        const std::optional<std::string>& overrideDir, const char* environment,
        const std::filesystem::path& executable, const std::filesystem::path& sourceAssets);

    /// The first candidate that holds the marker. A folder named by the caller or by
    /// $HALVO_ASSETS is the only one tried, since a wrong name must not quietly give other
    /// files. Throws AssetsFolderError naming every place tried when none holds the marker.
    static std::filesystem::path resolve(const std::optional<std::string>& overrideDir,
                                         const char* environment,
                                         const std::filesystem::path& executable,
                                         const std::filesystem::path& sourceAssets);

    /// resolve() with $HALVO_ASSETS, /proc/self/exe and the source tree of this build.
    static std::filesystem::path resolveFromEnvironment(
        const std::optional<std::string>& overrideDir = std::nullopt);

    /// The assets folder of the source tree this build was made from.
    static std::filesystem::path sourceTreeAssets();
};

}  // namespace engine
