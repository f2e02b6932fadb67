#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

// Runs `body` in a forked child and returns its exit code (or 128 + signal). With
// `unprivileged`, a child running as root first becomes the "nobody" user, so that file
// permissions bind it as they bind a player. The child leaves through _exit, so nothing of
// the test program's own shutdown runs twice.
inline int runInChild(const std::function<int()>& body, bool unprivileged = false) {
    pid_t pid = fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        if (unprivileged && geteuid() == 0) {
            if (setgid(65534) != 0 || setuid(65534) != 0)
                _exit(120);
        }
        int code = 121;
        try {
            code = body();
        } catch (...) {
            code = 122;
        }
        _exit(code);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return -1;
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return WEXITSTATUS(status);
}
