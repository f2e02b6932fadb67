/*
 * Checks the order in which the assets folder is looked for. The fixture lays out an installed
 * folder and a source folder below a temporary root, and each test creates just the ones it needs
 * before calling resolve. A folder counts when it holds the marker file, and a folder named by the
 * caller goes before both. The last test looks up the real folder of the running build.
 */
#include "engine/platform/AssetsFolder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/platform/TempFolder.h"

using engine::AssetsFolder;
using engine::AssetsFolderError;

namespace {

// A fake installation: <root>/usr/bin/halvo and, when asked, its assets folder.
class AssetsLayout : public ::testing::Test {
protected:
    std::filesystem::path makeAssets(const std::filesystem::path& folder) {
        std::filesystem::create_directories(folder);
        // The temporary stream is closed at the end of this statement, so the marker is on disk
        // before resolve looks for it.
        std::ofstream(folder / AssetsFolder::kMarker) << "{}";
        return folder;
    }
    // Must stay declared before the paths below, which are built from it when the fixture is
    // constructed.
    TempFolder dir;
    std::filesystem::path exe = dir / "usr/bin/halvo";
    std::filesystem::path installed = dir / "usr/share/halvo/assets";
    std::filesystem::path source = dir / "src/assets";
};

}  // namespace

TEST_F(AssetsLayout, InstalledLayoutComesBeforeTheSourceTree) {
    makeAssets(installed);
    makeAssets(source);
    EXPECT_EQ(AssetsFolder::resolve(std::nullopt, nullptr, exe, source), installed);
}

TEST_F(AssetsLayout, BuildTreeFallsBackToTheSourceTree) {
    makeAssets(source);
    EXPECT_EQ(AssetsFolder::resolve(std::nullopt, "", exe, source), source);
}

TEST_F(AssetsLayout, NamedFolderWinsAndMustBeRight) {
    makeAssets(installed);
    // The installed folder is valid too, so a wrong order would return it instead of this one.
    auto mine = makeAssets(dir / "mine");
    EXPECT_EQ(AssetsFolder::resolve(mine.string(), nullptr, exe, source), mine);
    EXPECT_EQ(AssetsFolder::resolve(std::nullopt, mine.c_str(), exe, source), mine);
    // A named folder without the marker is an error, not a reason to use another one.
    EXPECT_THROW(AssetsFolder::resolve((dir / "wrong").string(), nullptr, exe, source),
                 AssetsFolderError);
    EXPECT_THROW(AssetsFolder::resolve(std::nullopt, (dir / "wrong").c_str(), exe, source),
                 AssetsFolderError);
}

TEST_F(AssetsLayout, NothingFoundListsEveryPlaceTried) {
    try {
        AssetsFolder::resolve(std::nullopt, nullptr, exe, source);
        FAIL() << "expected an error";
    } catch (const AssetsFolderError& e) {
        std::string message = e.what();
        // Neither folder was created, so both paths must appear in the message.
        EXPECT_NE(message.find(installed.string()), std::string::npos) << message;
        EXPECT_NE(message.find(source.string()), std::string::npos) << message;
    }
}

TEST(AssetsFolderOfThisBuild, IsFoundFromTheBuildTree) {
    auto found = AssetsFolder::resolveFromEnvironment();
    EXPECT_TRUE(std::filesystem::exists(found / AssetsFolder::kMarker));
    // A marker alone would also satisfy the line above; the language folder shows that real assets
    // were found.
    EXPECT_TRUE(std::filesystem::exists(found / "lang"));
}
