#include "engine/platform/UrlOpener.h"

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/platform/HttpUrl.h"

namespace engine {

bool SystemUrlOpener::acceptable(const std::string& url) {
    auto parsed = HttpUrl::parse(url);
    return parsed && parsed->scheme == "https";
}

bool SystemUrlOpener::open(const std::string& url) {
    if (!acceptable(url)) {
        Log::warning("UrlOpener: refused a link that is not an https URL");
        return false;
    }
    // Prepared before fork: between fork and exec only async-signal-safe calls are allowed.
    char program[] = "xdg-open";
    std::string argument = url;
    char* argv[] = {program, argument.data(), nullptr};
    const pid_t child = fork();
    if (child < 0) {
        Log::warning("UrlOpener: cannot start the opener");
        return false;
    }
    if (child == 0) {
        // The grandchild runs the opener; the child leaves at once so the game can reap it
        // without waiting for the browser.
        if (fork() == 0) {
            execvp(program, argv);
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return true;
}

}  // namespace engine
