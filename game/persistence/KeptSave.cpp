#include "game/persistence/KeptSave.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/FilePreferences.h"
#include "engine/platform/Localization.h"
#include "game/persistence/GameConfig.h"
#include "game/persistence/LocalSaveSystem.h"
#include "game/persistence/SaveNotices.h"
#include "game/persistence/SecurePlayerPrefs.h"
#include "game/services/Services.h"

namespace Halvo {
namespace {

std::filesystem::path gLastKept;

// The first 12 of the MD5's 32 hex digits: short enough for a file name, and equal texts give
// equal tags.
std::string contentTag(const std::string& text) {
    return engine::crypto::hexLower(engine::crypto::md5(text)).substr(0, 12);
}

// The folder of the device preferences, when they live in a file.
std::optional<std::filesystem::path> dataFolder() {
    // Preferences that are not file-based have no folder to offer; the copy in the slot is then
    // the only one.
    auto* file = dynamic_cast<engine::FilePreferences*>(&LocalSaveSystem::Instance().preferences());
    if (!file)
        return std::nullopt;
    return file->file().parent_path();
}

// Keeps `text` in a slot of its own, unless this very content was kept before.
void keepInSlot(const std::string& slotName, const std::string& text) {
    engine::Preferences& prefs = LocalSaveSystem::Instance().preferences();
    const std::string key = SecurePlayerPrefs::GenerateMD5(slotName);
    if (prefs.hasKey(key))
        return;
    prefs.setString(key, text);
    prefs.flush();
}

std::optional<std::filesystem::path> keepInFile(const std::string& name, const std::string& text) {
    auto folder = dataFolder();
    if (!folder)
        return std::nullopt;
    std::filesystem::path file = *folder / name;
    std::error_code ec;
    // A file from an earlier run counts as kept, so its path is returned for the notice. With the
    // error_code overload a failed check reads as false instead of throwing.
    if (std::filesystem::exists(file, ec))
        return file;
    engine::AtomicFile::Result r = engine::AtomicFile::write(file, text);
    if (!r.ok) {
        engine::Log::error("KeptSave: could not write {}: {}", file.string(), r.error);
        return std::nullopt;
    }
    return file;
}

// The localised text of `key`, its {0}, {1}... filled in.
std::string playerText(const std::string& key, const std::vector<std::string>& arguments) {
    const engine::Localization* localization = Service<engine::Localization>();
    return engine::Localization::formatPositional(localization ? localization->text(key) : key,
                                                  arguments);
}

void tellPlayer(const std::string& reason, const std::optional<std::filesystem::path>& file) {
    std::string where = file ? " A copy was kept in " + file->string() + "." : "";
    const std::string name = file ? file->filename().string() : std::string("-");
    SaveNotices::tell(playerText("save/Kept", {name}),
                      fmt::format("Your saved progress could not be read whole ({}).{} The game "
                                  "goes on with what could be read; a repaired document can be "
                                  "restored with --import-save.",
                                  reason, where));
}

}  // namespace

void KeptSave::keep(const std::string& slot, const std::string& storedText,
                    const std::string& reason, const std::optional<std::string>& decrypted) {
    const std::string tag = contentTag(storedText);
    keepInSlot("kept-" + slot + "-" + tag, storedText);
    auto file = keepInFile("save-kept-" + tag + ".txt", storedText);
    // The readable document takes the place of the stored text as the file named to the player,
    // since it is the one that can be repaired and imported.
    if (decrypted)
        file = keepInFile("save-kept-" + tag + ".json", *decrypted);
    if (file)
        gLastKept = *file;
    tellPlayer("the " + slot + " slot: " + reason, file);
}

void KeptSave::keepDocument(const std::string& json, const std::vector<std::string>& problems) {
    const std::string tag = contentTag(json);
    const std::string& pass = GameConfig::Current().savePass;
    // Without a pass phrase the slot copy is left out and the document goes to the file alone.
    if (!pass.empty()) {
        engine::Preferences& prefs = LocalSaveSystem::Instance().preferences();
        if (!prefs.hasKey(SecurePlayerPrefs::GenerateMD5("kept-document-" + tag)))
            SecurePlayerPrefs::SetString("kept-document-" + tag, json, pass,
                                         LocalSaveSystem::Instance());
    }
    auto file = keepInFile("save-kept-" + tag + ".json", json);
    if (file)
        gLastKept = *file;
    // Needs at least one problem, as front() on an empty vector is undefined. Three problems give
    // the first one followed by "and 2 more".
    std::string reason = problems.front();
    if (problems.size() > 1)
        reason += fmt::format(" and {} more", problems.size() - 1);
    tellPlayer(reason, file);
}

std::filesystem::path KeptSave::lastKeptFile() {
    return gLastKept;
}

}  // namespace Halvo
