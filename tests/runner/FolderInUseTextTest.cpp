#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/runner/FolderInUseText.h"
#include "engine/platform/AssetsFolder.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/FilePreferences.h"
#include "engine/platform/PreferencesFormat.h"
#include "tests/platform/TempFolder.h"

namespace {

const std::string kAssets = engine::AssetsFolder::sourceTreeAssets().string();

// The other game's data folder, its player having chosen `language`.
void chooseLanguage(const std::filesystem::path& folder, const std::string& language) {
    std::ofstream(folder / engine::FilePreferences::kFileName)
        << engine::PreferencesFormat::serialise({{"language", language}});
}

}  // namespace

TEST(FolderInUseText, SpeaksThePlayersChosenLanguageWithTheFolderAndTheProcess) {
    struct Case {
        const char* language;
        const char* start;
    } cases[] = {{"fr", "Le dossier de données "}, {"en", "The data folder "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        TempFolder folder;
        chooseLanguage(folder.path(), c.language);
        const std::string text =
            halvo::app::folderInUseText(engine::DataFolderInUse(folder.path(), "4321"), kAssets);
        EXPECT_EQ(text.rfind(c.start + folder.path().string(), 0), 0u) << text;
        EXPECT_NE(text.find("4321"), std::string::npos) << text;
        EXPECT_EQ(text.find('{'), std::string::npos) << "every placeholder filled: " << text;
    }
}

TEST(FolderInUseText, FallsBackOnTheEnglishOfStandardError) {
    TempFolder folder;
    chooseLanguage(folder.path(), "fr");
    const engine::DataFolderInUse unknownHolder(folder.path(), "");
    EXPECT_EQ(halvo::app::folderInUseText(unknownHolder, kAssets), unknownHolder.what());
    const engine::DataFolderInUse held(folder.path(), "4321");
    EXPECT_EQ(halvo::app::folderInUseText(held, (folder.path() / "no-assets").string()),
              held.what());
}
