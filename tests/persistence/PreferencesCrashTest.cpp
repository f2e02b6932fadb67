#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <string>

#include "engine/platform/FilePreferences.h"
#include "tests/platform/TempFolder.h"

using engine::FilePreferences;

namespace {

// Large enough that a write takes a while, so kills often land in the middle of one.
std::string payloadFor(int generation) {
    std::string unit = "gen" + std::to_string(generation) + ";";
    std::string out;
    while (out.size() < 256 * 1024)
        out += unit;
    return out;
}

// The child: rewrites the preferences in a loop, one generation after the other, and tells
// the parent through `ready` after each completed flush. It never returns.
[[noreturn]] void writeForever(const std::filesystem::path& file, int ready) {
    FilePreferences prefs(file);
    int generation = prefs.getInt("generation");
    for (;;) {
        ++generation;
        prefs.setInt("generation", generation);
        prefs.setString("payload", payloadFor(generation));
        prefs.setFloat("half", generation * 0.5f);
        if (!prefs.flush())
            _exit(3);
        char byte = 1;
        if (write(ready, &byte, 1) != 1)
            _exit(4);
    }
}

bool hasTemporary(const std::filesystem::path& dir) {
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().filename().string().find(".tmp-") != std::string::npos)
            return true;
    }
    return false;
}

}  // namespace

// A process killed at any moment of a write leaves the old or the new preferences, whole.
TEST(PreferencesCrash, KilledWriterLeavesOldOrNewContent) {
    TempFolder dir;
    const auto file = dir / FilePreferences::kFileName;
    std::mt19937 random(20251223);
    std::uniform_int_distribution<int> pauseMicros(0, 3000);
    const int rounds = 200;
    int lastGeneration = 0;
    int interrupted = 0;  // rounds killed in the middle of a write
    for (int round = 0; round < rounds; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(pipeEnds[0]);
            writeForever(file, pipeEnds[1]);
        }
        close(pipeEnds[1]);
        char byte = 0;
        // At least one whole write per round, then a kill at a random moment after it.
        ASSERT_EQ(read(pipeEnds[0], &byte, 1), 1) << "round " << round;
        usleep(static_cast<useconds_t>(pauseMicros(random)));
        kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        close(pipeEnds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself in round " << round;

        interrupted += hasTemporary(dir.path()) ? 1 : 0;
        FilePreferences reread(file);
        ASSERT_EQ(reread.opened(), FilePreferences::Opened::Loaded) << "round " << round;
        int generation = reread.getInt("generation");
        ASSERT_GT(generation, lastGeneration) << "round " << round;
        ASSERT_EQ(reread.getString("payload"), payloadFor(generation)) << "round " << round;
        ASSERT_EQ(reread.getFloat("half"), generation * 0.5f) << "round " << round;
        lastGeneration = generation;
    }
    EXPECT_GE(lastGeneration, rounds);
    RecordProperty("killed_mid_write", interrupted);
    std::printf("%d of %d kills landed in the middle of a write\n", interrupted, rounds);
    // Opening the file again swept away the temporary files the killed writers left.
    FilePreferences last(file);
    int others = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        others += entry.path().filename() != FilePreferences::kFileName ? 1 : 0;
    }
    EXPECT_EQ(others, 0);
}
