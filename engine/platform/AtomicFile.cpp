#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>

namespace engine {
namespace {

using Call = AtomicFile::Call;

std::mutex gFaultMutex;
AtomicFile::Fault gFault;

// The seam: true when the test's fault fails this call (errno is then set).
bool injected(Call call, const std::filesystem::path& path) {
    std::lock_guard lock(gFaultMutex);
    if (!gFault)
        return false;
    const int error = gFault(call, path);
    if (error == 0)
        return false;
    errno = error;
    return true;
}

// Reads errno, so it has to run before another system call can change it.
std::string reason(std::string_view what, const std::filesystem::path& p) {
    return std::string(what) + " " + p.string() + ": " + std::strerror(errno);
}

bool writeAll(int fd, std::string_view content, const std::filesystem::path& path) {
    if (injected(Call::Write, path))
        return false;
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

int openFile(const std::filesystem::path& path) {
    if (injected(Call::Open, path))
        return -1;
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
}

bool syncFile(int fd, const std::filesystem::path& path) {
    return !injected(Call::Sync, path) && ::fsync(fd) == 0;
}

bool closeFile(int fd, const std::filesystem::path& path) {
    if (injected(Call::Close, path)) {
        ::close(fd);
        return false;
    }
    return ::close(fd) == 0;
}

bool renameFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    return !injected(Call::Rename, to) && ::rename(from.c_str(), to.c_str()) == 0;
}

// Without syncing the folder, the rename itself may be lost on power failure. A file system
// that cannot sync folders at all (EINVAL) has nothing to lose here.
bool syncFolder(const std::filesystem::path& folder) {
    if (injected(Call::SyncFolder, folder))
        return false;
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = ::fsync(fd) == 0 || errno == EINVAL;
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

void AtomicFile::setFault(Fault fault) {
    std::lock_guard lock(gFaultMutex);
    gFault = std::move(fault);
}

AtomicFile::Result AtomicFile::write(const std::filesystem::path& target,
                                     std::string_view content) {
    const std::filesystem::path folder = target.parent_path();
    std::filesystem::path temp = target;
    temp += ".tmp-" + std::to_string(::getpid());
    int fd = openFile(temp);
    if (fd < 0)
        return {false, reason("cannot create", temp)};
    if (!writeAll(fd, content, temp))
        return fail(reason("cannot write", temp), temp, fd);
    if (!syncFile(fd, temp))
        return fail(reason("cannot sync", temp), temp, fd);
    if (!closeFile(fd, temp))
        return fail(reason("cannot close", temp), temp);
    if (!renameFile(temp, target))
        return fail(reason("cannot rename over", target), temp);
    if (!syncFolder(folder)) {
        // The new content is in place; only its durability across power loss is in doubt.
        return {true, reason("cannot sync folder", folder)};
    }
    return {true, {}};
}

}  // namespace engine
