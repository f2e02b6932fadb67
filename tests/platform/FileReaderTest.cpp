/*
 * Checks that a file is read only when it is a regular file within a given size limit. The fixture
 * supplies a temporary folder and a way to fill it, and the tests compare the text, the failure
 * kind and the message of each result. The probe call is held to the same verdict as the read for
 * the same path and limit.
 */
#include "engine/platform/FileReader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "tests/platform/TempFolder.h"

using engine::FileReader;
using Failure = engine::FileReader::Failure;

namespace {

class FileReaderFiles : public ::testing::Test {
protected:
    std::filesystem::path write(const std::string& name, const std::string& text) {
        auto path = dir / name;
        // The stream is a temporary that closes at the end of this statement, so the text has
        // reached the file before the path is returned.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    TempFolder dir;
};

}  // namespace

// The limit is inclusive: 10 bytes pass with a limit of 10, while the 11-byte file in the next
// test is refused. An empty file passes even a limit of 0 and gives a present but empty text,
// which differs from a failure.
TEST_F(FileReaderFiles, ReadsARegularFileUpToItsLimit) {
    auto path = write("ten.txt", "0123456789");
    auto at = FileReader::read(path, 10);
    ASSERT_TRUE(at.text);
    EXPECT_EQ(*at.text, "0123456789");
    EXPECT_EQ(at.failure, Failure::None);
    auto empty = FileReader::read(write("empty.txt", ""), 0);
    ASSERT_TRUE(empty.text);
    EXPECT_TRUE(empty.text->empty());
}

TEST_F(FileReaderFiles, RefusesWhatIsNoFileOrTooLargeWithoutBlocking) {
    std::filesystem::create_directory(dir / "folder");
    // Opening a FIFO for reading normally waits for a writer. None exists here, so a reader that
    // opened it that way would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir / "zero");
    std::filesystem::create_symlink(dir / "fifo", dir / "link-to-fifo");
    // Sparse: two gigabytes long, no block written; the size alone refuses it.
    {
        std::ofstream(dir / "sparse", std::ios::binary) << "x";
        // 2 << 30 is 2147483648, one more than a signed 32-bit integer holds, so the size in the
        // message also shows that it is carried in a wider type.
        ASSERT_EQ(::truncate((dir / "sparse").c_str(), 2LL << 30), 0);
    }
    write("eleven", "01234567890");
    const struct {
        const char* name;
        Failure failure;
        const char* message;
    } cases[] = {
        {"folder", Failure::NotRegular, "is not a regular file (a folder)"},
        {"fifo", Failure::NotRegular, "is not a regular file (a FIFO)"},
        {"link-to-fifo", Failure::NotRegular, "is not a regular file (a FIFO)"},
        {"zero", Failure::NotRegular, "is not a regular file (a device)"},
        {"sparse", Failure::TooLarge, "is too large (2147483648 bytes, at most 10)"},
        {"eleven", Failure::TooLarge, "is too large (11 bytes, at most 10)"},
        {"absent", Failure::Missing, "does not exist"},
        {"eleven/below", Failure::Missing, "does not exist"},
    };
    // Links are judged by their target, as the two link cases show. A path that goes below a
    // regular file, "eleven/below", counts as missing and gets no failure kind of its own.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = FileReader::read(dir / c.name, 10);
        EXPECT_FALSE(r.text);
        EXPECT_EQ(r.failure, c.failure);
        EXPECT_EQ(r.error, c.message);
        EXPECT_EQ(FileReader::probe(dir / c.name, 10), c.failure);  // the same, unread
    }
    EXPECT_EQ(FileReader::probe(write("ok", "0123"), 10), Failure::None);
}
