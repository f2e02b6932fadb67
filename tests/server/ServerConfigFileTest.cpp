#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "engine/platform/FileReader.h"
#include "tests/server/ServerProcess.h"

namespace {

struct Ending {
    bool ended = false;
    int exitCode = -1;
};

// Waits up to `seconds` for `pid` to end; a process still running then is killed, and the
// ending says it never ended on its own.
Ending waitFor(pid_t pid, double seconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    while (std::chrono::steady_clock::now() < until) {
        if (waitpid(pid, &status, WNOHANG) == pid)
            return {true, WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status)};
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return {};
}

std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The server reads its settings the way the game reads its files: nothing but a regular file
// of a sane size, opened without waiting, so that a FIFO nobody writes to cannot hang it.
TEST(ServerConfigFile, RefusesWhatIsNotARegularFileOfASaneSizeAtOnce) {
    TempFolder home;
    auto fifo = home / "fifo.json";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directory(home / "folder.json");
    auto large = home / "large.json";
    std::ofstream(large) << "{\"checkSalt\": \"" << kSalt << "\", \"message\": \""
                         << std::string(engine::FileReader::kConfigLimit, 'm') << "\"}";
    struct Case {
        std::filesystem::path file;
        const char* says;
    };
    std::vector<Case> cases = {
        {fifo, "is not a regular file (a FIFO)"},
        {home / "folder.json", "is not a regular file (a folder)"},
        {"/dev/zero", "is not a regular file (a device)"},
        {large, "is too large"},
        {home / "missing.json", "does not exist"},
    };
    for (const auto& c : cases) {
        auto errors = home / "errors.txt";
        std::filesystem::remove(errors);
        pid_t pid = spawn({kServerBinary, "--config", c.file.string(), "--port", "0", "--db",
                           (home / "feedback.db").string()},
                          home.path(), nullptr, errors);
        Ending ending = waitFor(pid, 5);
        ASSERT_TRUE(ending.ended) << c.file << ": still running after 5 s";
        EXPECT_EQ(ending.exitCode, 2) << c.file;
        std::string said = fileText(errors);
        EXPECT_NE(said.find(c.file.string()), std::string::npos) << said;
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
    }
}

}  // namespace
