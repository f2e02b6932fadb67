/*
 * Checks how the data folder is chosen and how it is created on disk. The choice is a function of
 * an override and two environment values passed in as arguments, so the table of cases runs
 * without touching the real environment. Creation is tried in temporary folders, both where it
 * works and where a file blocks the path.
 */
#include "engine/platform/DataFolder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/platform/TempFolder.h"

using engine::DataFolder;

// The two pointers have the form getenv returns: nullptr stands for an unset variable, which the
// cases keep apart from one set to "". The override uses nullopt for absent.
struct FolderCase {
    std::optional<std::string> overrideDir;
    const char* xdg;
    const char* home;
    const char* expected;
};

class DataFolderResolve : public ::testing::TestWithParam<FolderCase> {};

TEST_P(DataFolderResolve, PicksTheFirstUsableSource) {
    const auto& c = GetParam();
    EXPECT_EQ(DataFolder::resolve(c.overrideDir, c.xdg, c.home), std::filesystem::path(c.expected));
}

// The override wins, then xdg, then home. An override is taken as the folder itself, without
// "halvo" added, and "/a/../b" is normalized to "/b". An empty override or an empty xdg counts as
// not given. Path comparison notices a trailing slash, so "/chosen/dir/" has to keep its own.
INSTANTIATE_TEST_SUITE_P(
    Sources, DataFolderResolve,
    ::testing::Values(FolderCase{std::nullopt, nullptr, "/home/p", "/home/p/.local/share/halvo"},
                      FolderCase{std::nullopt, "/xdg", "/home/p", "/xdg/halvo"},
                      FolderCase{std::nullopt, "", "/home/p", "/home/p/.local/share/halvo"},
                      // A relative XDG_DATA_HOME is invalid and ignored.
                      FolderCase{std::nullopt, "rel/dir", "/home/p", "/home/p/.local/share/halvo"},
                      FolderCase{std::string("/chosen/dir/"), "/xdg", "/home/p", "/chosen/dir/"},
                      FolderCase{std::string("/a/../b"), nullptr, nullptr, "/b"},
                      FolderCase{std::string(""), "/xdg", nullptr, "/xdg/halvo"}));

TEST(DataFolder, NoUsableSourceIsAClearError) {
    try {
        DataFolder::resolve(std::nullopt, nullptr, nullptr);
        FAIL() << "expected an error";
    } catch (const engine::DataFolderError& e) {
        EXPECT_NE(std::string(e.what()).find("HOME"), std::string::npos);
    }
    // Relative values are skipped for both variables, so two of them together amount to no source.
    EXPECT_THROW(DataFolder::resolve(std::nullopt, "rel", "also/rel"), engine::DataFolderError);
}

TEST(DataFolder, RelativeOverrideBecomesAbsolute) {
    EXPECT_TRUE(DataFolder::resolve(std::string("some/dir"), nullptr, nullptr).is_absolute());
}

TEST(DataFolder, EnsureExistsCreatesNestedFoldersPrivately) {
    TempFolder tmp;
    auto folder = tmp / "a/b/halvo";
    DataFolder::ensureExists(folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // Masks out the owner and group bits, so only access for other users is tested and the group
    // part may vary.
    EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::others_all,
              std::filesystem::perms::none);
    DataFolder::ensureExists(folder);  // already there: nothing to do
}

// Two distinct obstacles: the path itself is a file, and a parent of the path is a file. Both have
// to surface as DataFolderError.
TEST(DataFolder, EnsureExistsRefusesAFileInTheWay) {
    TempFolder tmp;
    auto path = tmp / "file";
    std::ofstream(path) << "x";
    EXPECT_THROW(DataFolder::ensureExists(path), engine::DataFolderError);
    EXPECT_THROW(DataFolder::ensureExists(path / "below"), engine::DataFolderError);
}
