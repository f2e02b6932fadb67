#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "engine/platform/DataFolderLock.h"
#include "tests/platform/TempFolder.h"

using engine::DataFolderInUse;
using engine::DataFolderLock;

namespace {

std::string refusal(const std::filesystem::path& folder) {
    try {
        DataFolderLock second(folder);
    } catch (const DataFolderInUse& e) {
        return e.what();
    }
    return "not refused";
}

TEST(DataFolderLock, ASecondGameIsRefusedWithTheHoldersProcessUntilTheFirstEnds) {
    TempFolder dir;
    {
        DataFolderLock first(dir.path());
        EXPECT_EQ(refusal(dir.path()), "the data folder " + dir.path().string() +
                                           " is in use by another game (process " +
                                           std::to_string(::getpid()) +
                                           "); close that game first, or start this one with "
                                           "another --data-dir");
    }
    EXPECT_NO_THROW(DataFolderLock again(dir.path())) << "closing releases the lock";
}

TEST(DataFolderLock, AKilledHolderLeavesTheFolderFree) {
    TempFolder dir;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        DataFolderLock held(dir.path());
        (void)!::write(ready[1], "x", 1);
        ::pause();
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    EXPECT_NE(refusal(dir.path()).find("(process " + std::to_string(child) + ")"),
              std::string::npos);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_NO_THROW(DataFolderLock free(dir.path()));
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(DataFolderLock, AFolderThatCannotHoldTheLockFileIsAnError) {
    TempFolder dir;
    EXPECT_THROW(DataFolderLock(dir / "missing"), engine::DataFolderError);
}

}  // namespace
