#include "engine/platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace engine {
namespace {

// The process id the holder wrote, or empty when unreadable.
std::string holderOf(int fd) {
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n <= 0)
        return {};
    std::string pid(text, static_cast<std::size_t>(n));
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' '))
        pid.pop_back();
    return pid.find_first_not_of("0123456789") == std::string::npos ? pid : std::string();
}

void writePid(int fd) {
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
        // The pid is only for the message another game prints; the lock holds without it.
    }
}

}  // namespace

DataFolderInUse::DataFolderInUse(const std::filesystem::path& folder, std::string holder)
    : DataFolderError("the data folder " + folder.string() + " is in use by another game" +
                      (holder.empty() ? std::string() : " (process " + holder + ")") +
                      "; close that game first, or start this one with another --data-dir"),
      folder_(folder),
      holder_(std::move(holder)) {}

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kFileName;
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0) {
        throw DataFolderError("cannot make the lock file " + file.string() + ": " +
                              std::strerror(errno));
    }
    int rc = 0;
    do {
        rc = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc == 0) {
        writePid(fd_);
        return;
    }
    const int error = errno;
    const std::string holder = holderOf(fd_);
    ::close(fd_);
    fd_ = -1;
    if (error != EWOULDBLOCK) {
        throw DataFolderError("cannot lock " + file.string() + ": " + std::strerror(error));
    }
    throw DataFolderInUse(folder, holder);
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0)
        ::close(fd_);  // closing releases the lock
}

}  // namespace engine
