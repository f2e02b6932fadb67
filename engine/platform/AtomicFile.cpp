/*
 * Replaces a file's content by writing a temporary file beside it and renaming that over the
 * target. The order is fixed: write, sync, close, rename, sync the folder. A failure before the
 * rename takes effect removes the temporary file and leaves the target as it was.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

// Reads errno, so it has to run before another system call can change it.
std::string reason(std::string_view what, const std::filesystem::path& p) {
    return std::string(what) + " " + p.string() + ": " + std::strerror(errno);
}

// One write() may accept only part of the data, so the loop moves on by what was taken and retries
// after a signal interrupts it.
bool writeAll(int fd, std::string_view content) {
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Without syncing the folder, the rename itself may be lost on power failure.
bool syncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Callers build the message before this cleanup touches errno. An fd of -1 means there is nothing
// left to close.
AtomicFile::Result fail(std::string message, const std::filesystem::path& temp, int fd = -1) {
    int saved = errno;
    if (fd >= 0)
        ::close(fd);
    ::unlink(temp.c_str());
    errno = saved;
    return {false, std::move(message)};
}

}  // namespace

AtomicFile::Result AtomicFile::write(const std::filesystem::path& target,
                                     std::string_view content) {
    const std::filesystem::path folder = target.parent_path();
    std::filesystem::path temp = target;
    temp += ".tmp-" + std::to_string(::getpid());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return {false, reason("cannot create", temp)};
    if (!writeAll(fd, content))
        return fail(reason("cannot write", temp), temp, fd);
    // The data must reach the disk before the rename, or a power loss could leave the target's
    // name on incomplete content.
    if (::fsync(fd) != 0)
        return fail(reason("cannot sync", temp), temp, fd);
    if (::close(fd) != 0)
        return fail(reason("cannot close", temp), temp);
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        return fail(reason("cannot rename over", target), temp);
    }
    if (!syncFolder(folder)) {
        // The new content is in place; only its durability across power loss is in doubt.
        return {true, reason("cannot sync folder", folder)};
    }
    return {true, {}};
}

}  // namespace engine
