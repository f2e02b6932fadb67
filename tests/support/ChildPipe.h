#pragma once

// A child program whose standard output comes back through a pipe, and the lines read from it
// with a time limit: the tests' and the benchmarks' servers are started this way.

#include <poll.h>
#include <sys/types.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

/// Starts `argv` (argv[0] a path) with its standard output into a pipe whose read end goes to
/// `out` (closed when `out` is null); `inChild` runs in the child just before the program
/// replaces it (its environment, its standard error). -1 when it could not be started.
inline pid_t spawnWithOutput(const std::vector<std::string>& argv, int* out,
                             const std::function<void()>& inChild = {}) {
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    pid_t pid = fork();
    if (pid == 0) {
        if (inChild)
            inChild();
        dup2(fds[1], 1);
        close(fds[0]);
        std::vector<char*> args;
        for (const auto& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
    close(fds[1]);
    if (pid < 0 || !out)
        close(fds[0]);
    else
        *out = fds[0];
    return pid;
}

/// Reads one line from `fd`, waiting at most `ms` for each character; what came so far when
/// the wait ran out or the pipe closed.
inline std::string readLine(int fd, int ms) {
    std::string line;
    char c;
    pollfd p{fd, POLLIN, 0};
    while (poll(&p, 1, ms) > 0 && read(fd, &c, 1) == 1 && c != '\n')
        line += c;
    return line;
}
