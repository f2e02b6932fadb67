/*
 * Turns a path into either the whole text of a regular file or a failure with a phrase for the
 * message. read() and probe() share openRegular, which opens the path, checks the kind and size of
 * what it opened, and hands back a descriptor that the caller must close. read() passes that
 * descriptor to readOpen, which applies the limit again to the bytes that really arrive; probe()
 * closes it and keeps only the failure.
 */
#include "engine/platform/FileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

using Result = FileReader::Result;
using Failure = FileReader::Failure;

// Leaves `text` unset, which is how a caller tells a failure from a file that is merely empty.
Result failed(Failure failure, const std::string& detail) {
    Result r;
    r.failure = failure;
    r.error = FileReader::describe(failure);
    if (!detail.empty())
        r.error += " (" + detail + ")";
    return r;
}

std::string kindOf(const struct stat& st) {
    if (S_ISDIR(st.st_mode))
        return "a folder";
    if (S_ISFIFO(st.st_mode))
        return "a FIFO";
    if (S_ISSOCK(st.st_mode))
        return "a socket";
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        return "a device";
    return "not a plain file";
}

// Reads until the end, stopping once past the limit, so that a file that grew after fstat
// is still caught.
Result readOpen(int fd, std::size_t limit, std::size_t hint) {
    Result r;
    std::string text;
    // The hint is the size fstat saw and only saves reallocations; the loop goes by what read()
    // returns, so a file that shrank since then still ends correctly.
    text.reserve(hint);
    char chunk[65536];
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        // A signal interrupted the call before any byte arrived, so nothing is lost by trying
        // again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return failed(Failure::Unreadable, std::strerror(errno));
        if (n == 0)
            break;
        // Tested before appending, so `text` never passes the limit: with a limit of 10, 8 bytes
        // held and 3 arriving make 11 and fail, while exactly 10 pass.
        if (text.size() + static_cast<std::size_t>(n) > limit)
            return failed(Failure::TooLarge, "more than " + std::to_string(limit) + " bytes");
        text.append(chunk, static_cast<std::size_t>(n));
    }
    r.text = std::move(text);
    return r;
}

}  // namespace

const char* FileReader::describe(Failure failure) {
    switch (failure) {
        case Failure::None:
            return "was read";
        case Failure::Missing:
            return "does not exist";
        case Failure::NotRegular:
            return "is not a regular file";
        case Failure::TooLarge:
            return "is too large";
        case Failure::Unreadable:
            return "cannot be read";
    }
    return "cannot be read";
}

namespace {

// Opens `file` without blocking and checks what it is; `fd` stays open on success only.
Result openRegular(const std::filesystem::path& file, std::size_t limit, int& fd,
                   std::size_t& size) {
    // O_NONBLOCK: opening a FIFO without a writer, or a device, must not wait.
    fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // errno is copied at once because later calls may overwrite it. ENOTDIR means that a
        // parent in the path is not a folder, so the file cannot exist either.
        int saved = errno;
        if (saved == ENOENT || saved == ENOTDIR)
            return failed(Failure::Missing, "");
        return failed(Failure::Unreadable, std::strerror(saved));
    }
    struct stat st {};
    Result r;
    // Asking the descriptor rather than the path ties the answer to the very file that will be
    // read, even if the path is replaced meanwhile.
    if (::fstat(fd, &st) != 0) {
        r = failed(Failure::Unreadable, std::strerror(errno));
    } else if (!S_ISREG(st.st_mode)) {
        r = failed(Failure::NotRegular, kindOf(st));
    } else if (static_cast<std::size_t>(st.st_size) > limit) {
        r = failed(Failure::TooLarge,
                   std::to_string(st.st_size) + " bytes, at most " + std::to_string(limit));
    } else {
        size = static_cast<std::size_t>(st.st_size);
        return r;
    }
    ::close(fd);
    // Both callers test for a negative `fd` to learn that there is nothing left to read or close.
    fd = -1;
    return r;
}

}  // namespace

Result FileReader::read(const std::filesystem::path& file, std::size_t limit) {
    int fd = -1;
    std::size_t size = 0;
    Result r = openRegular(file, limit, fd, size);
    if (fd < 0)
        return r;
    r = readOpen(fd, limit, size);
    ::close(fd);
    return r;
}

FileReader::Failure FileReader::probe(const std::filesystem::path& file, std::size_t limit) {
    int fd = -1;
    std::size_t size = 0;
    Result r = openRegular(file, limit, fd, size);
    if (fd >= 0)
        ::close(fd);
    return r.failure;
}

}  // namespace engine
