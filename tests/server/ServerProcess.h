#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/platform/TempFolder.h"
#include "tests/support/ChildPipe.h"

// A server that refuses a request may close the connection while a test still writes to it:
// that must fail the write, not kill the test.
inline const bool kIgnoreBrokenPipes = [] {
    signal(SIGPIPE, SIG_IGN);
    return true;
}();

inline const std::string kServerBinary = std::string(HALVO_BINARY_DIR) + "/server/halvo-server";
inline const std::string kSalt = "t9#Lq2z";

// Runs `argv` with HOME and XDG_DATA_HOME in `home`, standard output into a pipe whose read
// end is returned through `out` (or -1 to drop it), standard error into `errFile`.
inline pid_t spawn(const std::vector<std::string>& argv, const std::filesystem::path& home,
                   int* out, const std::filesystem::path& errFile) {
    const pid_t pid = spawnWithOutput(argv, out, [&] {
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        dup2(err, 2);
    });
    if (pid < 0)
        throw std::runtime_error("cannot start " + argv[0]);
    return pid;
}

// Runs the server binary to its end (for --list-feedback, --help); its standard output.
struct ToolRun {
    int exitCode = -1;
    std::string out;
};
inline ToolRun runServerTool(const std::vector<std::string>& args, const TempFolder& home) {
    std::vector<std::string> argv{kServerBinary};
    argv.insert(argv.end(), args.begin(), args.end());
    int fd = -1;
    pid_t pid = spawn(argv, home.path(), &fd, home / "tool-stderr.txt");
    ToolRun run;
    char buffer[4096];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0)
        run.out.append(buffer, static_cast<std::size_t>(n));
    close(fd);
    int status = 0;
    waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

// Writes a server configuration with the test salt, the rate limit off unless asked for,
// and `extra` JSON members (",\"message\": \"hi\"") appended.
inline std::filesystem::path writeServerConfig(const TempFolder& folder,
                                               const std::string& extra = "") {
    auto path = folder / "server-config.json";
    std::ofstream(path) << "{\"checkSalt\": \"" << kSalt
                        << "\", \"offsetMin\": 100000, \"offsetMax\": 999999, \"version\": 7,"
                           " \"message\": \"Grüße\", \"ratePerSecond\": 0, \"threads\": 8"
                        << extra << "}";
    return path;
}

// The real halvo-server on 127.0.0.1 and an ephemeral port; stopped with SIGTERM when the
// object goes.
class ServerProcess {
public:
    ServerProcess(const TempFolder& home, std::vector<std::string> args) : home_(home) {
        std::vector<std::string> argv{kServerBinary, "--host", "127.0.0.1", "--port", "0"};
        argv.insert(argv.end(), args.begin(), args.end());
        pid_ = spawn(argv, home.path(), &out_, home / "server-stderr.txt");
        std::string line = readLine(out_, 10000);
        port_ = line.empty() ? 0 : std::stoi(line);
    }
    ~ServerProcess() { stop(); }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int port() const { return port_; }
    bool started() const { return port_ > 0; }
    std::string url(const std::string& path, const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
    }
    // SIGTERM, then the exit code (128 + signal when it died of one).
    int stop() {
        if (pid_ <= 0)
            return exit_;
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        close(out_);
        pid_ = -1;
        exit_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return exit_;
    }
    // What the server wrote on standard error (its access log) so far.
    std::string errors() const {
        std::ifstream in(home_ / "server-stderr.txt");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    const TempFolder& home_;
    pid_t pid_ = -1;
    int out_ = -1;
    int port_ = 0;
    int exit_ = -1;
};
