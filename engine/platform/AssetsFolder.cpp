/*
 * Finds the folder of the game's files by listing possible places in order of preference and
 * returning the first that holds the marker file. The listing works on paths alone; the search
 * after it reads the disk. The entry point for a running program collects the environment
 * variable, the executable's path and the build's source folder, then hands them to the search.
 */
#include "engine/platform/AssetsFolder.h"

#include <cstdlib>

#ifndef HALVO_SOURCE_ASSETS
#define HALVO_SOURCE_ASSETS ""
#endif

namespace engine {

std::vector<std::filesystem::path> AssetsFolder::candidates(
    const std::optional<std::string>& overrideDir, const char* environment,
    const std::filesystem::path& executable, const std::filesystem::path& sourceAssets) {
    std::vector<std::filesystem::path> out;
    // A relative name is bound to the current directory here, so a later change of directory does
    // not move the result.
    if (overrideDir && !overrideDir->empty())
        out.push_back(std::filesystem::absolute(*overrideDir).lexically_normal());
    if (environment && *environment)
        out.push_back(std::filesystem::absolute(environment).lexically_normal());
    if (!executable.empty()) {
        // <prefix>/bin/halvo -> <prefix>/share/halvo/assets
        auto prefix = executable.parent_path().parent_path();
        out.push_back((prefix / "share" / "halvo" / "assets").lexically_normal());
    }
    if (!sourceAssets.empty())
        out.push_back(sourceAssets.lexically_normal());
    return out;
}

std::filesystem::path AssetsFolder::resolve(const std::optional<std::string>& overrideDir,
                                            const char* environment,
                                            const std::filesystem::path& executable,
                                            const std::filesystem::path& sourceAssets) {
    // A folder named on purpose must be right; the built-in places are only guesses.
    bool named = (overrideDir && !overrideDir->empty()) || (environment && *environment);
    auto places = candidates(overrideDir, environment, executable, sourceAssets);
    // candidates() lists named folders first and applies the same tests as above, so there is at
    // least one entry. With both names given, the caller's folder stays and the environment's is
    // dropped.
    if (named)
        places.resize(1);
    std::string tried;
    for (const auto& place : places) {
        std::error_code ec;
        // With an error_code, a place that cannot be examined counts as not found instead of
        // throwing, and the search goes on.
        if (std::filesystem::is_regular_file(place / kMarker, ec))
            return place;
        tried += (tried.empty() ? "" : ", ") + place.string();
    }
    throw AssetsFolderError("no assets folder found (looked for " + std::string(kMarker) +
                            " in: " + (tried.empty() ? "nowhere" : tried) + ")");
}

std::filesystem::path AssetsFolder::resolveFromEnvironment(
    const std::optional<std::string>& overrideDir) {
    std::error_code ec;
    auto executable = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        executable.clear();
    return resolve(overrideDir, std::getenv("HALVO_ASSETS"), executable, sourceTreeAssets());
}

std::filesystem::path AssetsFolder::sourceTreeAssets() {
    return std::filesystem::path(HALVO_SOURCE_ASSETS);
}

}  // namespace engine
