/*
 * Picks the data folder from the command line or environment and creates it on request. Choosing
 * is separate from creating: resolve works on the values passed in, resolveFromEnvironment feeds
 * it the process environment, and ensureExists does the disk work.
 */
#include "engine/platform/DataFolder.h"

#include <cstdlib>

namespace engine {

std::filesystem::path DataFolder::resolve(const std::optional<std::string>& overrideDir,
                                          const char* xdgDataHome, const char* home) {
    if (overrideDir && !overrideDir->empty()) {
        // A relative choice is taken from the current directory, and nothing is appended to it,
        // unlike the two fallbacks below. Normalising works on the text alone, so symbolic links
        // stay unresolved.
        return std::filesystem::absolute(*overrideDir).lexically_normal();
    }
    // The base-directory rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    if (xdgDataHome && *xdgDataHome && std::filesystem::path(xdgDataHome).is_absolute()) {
        return (std::filesystem::path(xdgDataHome) / "halvo").lexically_normal();
    }
    if (home && *home && std::filesystem::path(home).is_absolute()) {
        return (std::filesystem::path(home) / ".local" / "share" / "halvo").lexically_normal();
    }
    throw DataFolderError(
        "no data folder: HOME is not set to an absolute path and neither --data-dir nor "
        "XDG_DATA_HOME is given");
}

std::filesystem::path DataFolder::resolveFromEnvironment(
    const std::optional<std::string>& overrideDir) {
    return resolve(overrideDir, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

void DataFolder::ensureExists(const std::filesystem::path& folder) {
    std::error_code ec;
    // A folder already there keeps its permissions, since this returns before they are set.
    if (std::filesystem::is_directory(folder, ec))
        return;
    if (std::filesystem::exists(folder, ec)) {
        throw DataFolderError("data folder " + folder.string() + " exists but is not a folder");
    }
    // Makes missing parents too; the mode below is applied to the last folder.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        throw DataFolderError("cannot create data folder " + folder.string() + ": " + ec.message());
    }
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace, ec);
}

}  // namespace engine
