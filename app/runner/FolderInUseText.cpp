#include "app/runner/FolderInUseText.h"

#include <exception>

#include "engine/platform/AssetsFolder.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/FilePreferences.h"
#include "engine/platform/FileReader.h"
#include "engine/platform/Localization.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/PreferencesFormat.h"

namespace halvo::app {
namespace {

constexpr const char* kTerm = "error/DataFolderInUse";

// The other game's preferences, read and never written: the folder is that game's.
class ReadOnlyPreferences : public engine::MemoryPreferences {
public:
    explicit ReadOnlyPreferences(const std::filesystem::path& folder) {
        engine::FileReader::Result read = engine::FileReader::read(
            folder / engine::FilePreferences::kFileName, engine::FileReader::kPreferencesLimit);
        if (read.text)
            replaceAll(engine::PreferencesFormat::parse(*read.text).values);
    }
};

void replaceAll(std::string& text, const std::string& placeholder, const std::string& value) {
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

}  // namespace

std::string folderInUseText(const engine::DataFolderInUse& refusal,
                            const std::optional<std::string>& assetsOverride) {
    if (refusal.holder().empty())
        return refusal.what();
    try {
        const std::filesystem::path assets =
            engine::AssetsFolder::resolveFromEnvironment(assetsOverride);
        engine::Localization languages = engine::Localization::loadFolder(assets / "lang");
        languages.chooseStartLanguageFromEnvironment(ReadOnlyPreferences(refusal.folder()));
        if (!languages.has(kTerm))
            return refusal.what();
        std::string text = languages.text(kTerm);
        replaceAll(text, "{folder}", refusal.folder().string());
        replaceAll(text, "{process}", refusal.holder());
        return text;
    } catch (const std::exception&) {
        // The refusal is what matters: in English when the tables cannot be read.
        return refusal.what();
    }
}

}  // namespace halvo::app
