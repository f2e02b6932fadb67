#pragma once

#include <filesystem>
#include <string>

#include "engine/platform/DataFolder.h"

namespace engine {

/// Thrown when another game holds the data folder; the message names the folder and the
/// other game's process.
class DataFolderInUse : public DataFolderError {
public:
    /// `holder` is the other game's process id, empty when it could not be read.
    DataFolderInUse(const std::filesystem::path& folder, std::string holder);

    /// The folder in use.
    const std::filesystem::path& folder() const { return folder_; }
    /// The process id of the game that holds it, or empty.
    const std::string& holder() const { return holder_; }

private:
    std::filesystem::path folder_;
    std::string holder_;
};

/// One game at a time on a data folder: two games writing one save would each replace the
/// other's progress. The lock is the file "halvo.lock" in the folder, held with flock() while
/// this lives; the system releases it when the process ends in any way, so a killed game
/// never leaves the folder locked. The file holds the process id, for the message.
class DataFolderLock {
public:
    /// Takes the lock of `folder` (which must exist) or throws DataFolderInUse when another
    /// game holds it, DataFolderError when the lock file cannot be made.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    /// The lock file's name inside the data folder.
    static constexpr const char* kFileName = "halvo.lock";

private:
    int fd_ = -1;
};

}  // namespace engine
