/*
 * Starts a program with its output and error streams on pipes, reads both to their end, then reaps
 * it and fills in a ChildResult. One clock reading taken just before the spawn is the zero for
 * both the mark time and the total time. The order is fixed: spawn, close the parent's write ends,
 * drain, wait.
 */
#include "bench/ChildProcess.h"

#include <poll.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <stdexcept>

#include "bench/Samples.h"

extern char** environ;

namespace bench {

namespace {
// Reads both pipes until they close, timing the first `mark` on the error stream.
void drain(int outFd, int errFd, ChildResult& r, const std::string& mark, double start) {
    // Both pipes are polled together, since a child that fills one would block while the parent
    // waited on the other.
    std::array<pollfd, 2> fds{pollfd{outFd, POLLIN, 0}, pollfd{errFd, POLLIN, 0}};
    std::array<std::string*, 2> into{&r.out, &r.err};
    int open = 2;
    char buffer[4096];
    while (open > 0) {
        if (::poll(fds.data(), fds.size(), -1) < 0)
            continue;
        for (std::size_t i = 0; i < fds.size(); ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n <= 0) {
                ::close(fds[i].fd);
                // poll skips negative descriptors, so a finished pipe keeps its slot and the
                // indexes still match `into`.
                fds[i].fd = -1;
                --open;
                continue;
            }
            into[i]->append(buffer, static_cast<std::size_t>(n));
            // Searches all the text so far, not just this chunk, so a mark split across two reads
            // is still found; once markMs is set the search stops.
            if (i == 1 && !mark.empty() && !r.markMs && r.err.find(mark) != std::string::npos)
                r.markMs = wallMilliseconds() - start;
        }
    }
}
}  // namespace

ChildResult runChild(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv,
                     const std::string& mark) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    // These hold pointers into the strings of argv and env, so neither vector may change before
    // the spawn. Each list ends with the null pointer that posix_spawn requires.
    std::vector<char*> args, envp;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const std::string& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    int outPipe[2], errPipe[2];
    if (::pipe(outPipe) != 0 || ::pipe(errPipe) != 0)
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    posix_spawn_file_actions_addclose(&actions, outPipe[0]);
    posix_spawn_file_actions_addclose(&actions, errPipe[0]);

    ChildResult r;
    const double start = wallMilliseconds();
    pid_t pid = 0;
    const int failed = ::posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    // The parent's copies of the write ends must be closed before draining: while one is open, its
    // pipe never reports end of file.
    posix_spawn_file_actions_destroy(&actions);
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    if (failed != 0) {
        ::close(outPipe[0]);
        ::close(errPipe[0]);
        throw std::runtime_error("cannot start " + argv[0]);
    }
    drain(outPipe[0], errPipe[0], r, mark, start);
    int status = 0;
    // wait4 gives the usage of this child alone, so an earlier, larger child cannot raise the
    // peak.
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    r.wallMs = wallMilliseconds() - start;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.peakRssKb = usage.ru_maxrss;
    return r;
}

std::string selfPath() {
    return std::filesystem::read_symlink("/proc/self/exe").string();
}

std::string freshTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "halvo-bench-XXXXXX").string();
    // mkdtemp replaces the X's in place, so `pattern` then holds the real folder name.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    return pattern;
}

}  // namespace bench
