/*
 * Checks how text, lines and pictures are found by a path without its extension. The text tests
 * write files into a temporary folder that is also the root of the Resources under test, then read
 * them back through text and lines. The picture test registers its picture in memory and needs no
 * file, and the last test reads the source tree's assets instead.
 */
#include "engine/platform/Resources.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "engine/platform/AssetsFolder.h"
#include "tests/platform/LogCapture.h"
#include "tests/platform/TempFolder.h"

using engine::Resources;

namespace {

class TextResources : public ::testing::Test {
protected:
    void write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories((dir / name).parent_path());
        // Binary mode keeps "\r" and "\n" as given. The unnamed stream closes at the end of the
        // statement, so the text is on disk before a test reads it.
        std::ofstream(dir / name, std::ios::binary) << text;
    }
    TempFolder dir;
    // Must stay below dir, because members are built in order and this one takes its path.
    Resources resources{dir.path()};
};

struct LinesCase {
    const char* text;
    std::vector<std::string> lines;
};

class ResourceLines : public TextResources, public ::testing::WithParamInterface<LinesCase> {};

}  // namespace

TEST_F(TextResources, ReadsByPathWithoutExtension) {
    write("lists/names.txt", "Ada\nBea");
    EXPECT_EQ(resources.text("lists/names"), "Ada\nBea");
    EXPECT_FALSE(resources.text("lists/absent").has_value());
}

TEST_P(ResourceLines, SplitAtEveryKindOfLineEnd) {
    write("names.txt", GetParam().text);
    EXPECT_EQ(resources.lines("names"), GetParam().lines);
}

// A line end separates lines, so "a\n" gives "a" and an empty last line, and an empty file gives
// one empty line. "\r\n" counts as a single end: "\r\n\r" holds two ends and so three empty lines.
INSTANTIATE_TEST_SUITE_P(Ends, ResourceLines,
                         ::testing::Values(LinesCase{"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
                                           LinesCase{"a\n", {"a", ""}},
                                           LinesCase{"a\n\nb", {"a", "", "b"}}, LinesCase{"", {""}},
                                           LinesCase{"\r\n\r", {"", "", ""}}));

TEST_F(TextResources, RefusesPathsOutsideTheFolderAndBadText) {
    write("inside.txt", "ok");
    // A real file next to the folder: without it the lookups below would fail merely because
    // nothing is there.
    std::ofstream(dir.path().parent_path() / "halvo-outside.txt") << "secret";
    LogCapture log;
    for (const char* path : {"../halvo-outside", "/etc/hostname", "a/../../halvo-outside", ""}) {
        EXPECT_FALSE(resources.text(path).has_value()) << path;
        EXPECT_TRUE(resources.lines(path).empty()) << path;
    }
    // Lies outside dir, so TempFolder's destructor would leave it behind.
    std::filesystem::remove(dir.path().parent_path() / "halvo-outside.txt");
    // In UTF-8 the byte E9 opens a three-byte sequence, so text ending there is malformed.
    write("latin1.txt", "caf\xE9");
    EXPECT_FALSE(resources.text("latin1").has_value());
    // At least one error for the four refused paths each, plus one for the malformed text.
    EXPECT_GE(log.count(engine::LogLevel::Error), 5);
}

TEST(PictureResources, AbsentUntilRegisteredAndRemovable) {
    Resources resources{"/nonexistent"};
    EXPECT_EQ(resources.picture("Sprites/Rewards/reward_Focus"), nullptr);
    auto picture =
        std::make_shared<engine::Picture>(engine::Picture{2, 1, {0xFF0000FF, 0x00FF00FF}});
    resources.addPicture("Sprites/Rewards/reward_Focus", picture);
    EXPECT_EQ(resources.picture("Sprites/Rewards/reward_Focus"), picture);
    EXPECT_FALSE(resources.hasPicture("Sprites/Rewards/reward_focus"));
    // Registering a null picture removes the entry.
    resources.addPicture("Sprites/Rewards/reward_Focus", nullptr);
    EXPECT_FALSE(resources.hasPicture("Sprites/Rewards/reward_Focus"));
}

// The shipped filler names: a few hundred, all different, none empty, one per line.
TEST(ShippedFillerNames, AreManyDistinctAndWellFormed) {
    Resources resources{engine::AssetsFolder::sourceTreeAssets()};
    auto names = resources.lines("lb_filler");
    EXPECT_GE(names.size(), 200u);
    std::set<std::string> distinct(names.begin(), names.end());
    EXPECT_EQ(distinct.size(), names.size());
    for (const auto& n : names) {
        // A line end after the last name would fail here, since it yields an empty last line.
        EXPECT_FALSE(n.empty());
        // size() counts bytes, so an accented letter in UTF-8 takes more than one of the 20.
        EXPECT_LE(n.size(), 20u) << n;
        EXPECT_EQ(n.find_first_of(" \t"), std::string::npos) << n;
    }
}
