#include "app/runner/SaveExchange.h"

#include <nlohmann/json.hpp>

#include <optional>

#include "app/runner/GameBoot.h"
#include "app/runner/GamePlatform.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileReader.h"
#include "game/persistence/SaveDocument.h"
#include "game/persistence/SaveManager.h"
#include "game/progression/DailyObjective.h"
#include "game/progression/ProgressionJson.h"
#include "game/shell/SaveContainer.h"

namespace halvo::app {
namespace {

// The game as the save needs it: booted as a player's start boots it, nothing loaded, the
// save read. A read-only session writes nothing, whatever loading asked for.
struct SaveSession {
    SaveSession(GamePlatform& p, bool readOnly) : game(bootGame(p, {})), readOnly(readOnly) {}
    ~SaveSession() {
        if (readOnly)
            Halvo::SaveManager::markForSaving = false;
    }
    SaveSession(const SaveSession&) = delete;
    SaveSession& operator=(const SaveSession&) = delete;

    std::unique_ptr<Game> game;
    bool readOnly;
};

}  // namespace

int exportSave(const std::string& file, GamePlatform& platform, std::ostream& out,
               std::ostream& err) {
    SaveSession session(platform, true);
    const std::string document = Halvo::SaveManager::lastSavedString.empty()
                                     ? Halvo::SaveManager::BuildDocument()
                                     : Halvo::SaveManager::lastSavedString;
    if (file == "-") {
        out << document << '\n';
        return out ? 0 : 1;
    }
    engine::AtomicFile::Result r = engine::AtomicFile::write(file, document + "\n");
    if (!r.ok) {
        err << "halvo: cannot write the save to '" << file << "': " << r.error << '\n';
        return 1;
    }
    return 0;
}

int listCatalogue(ListWhat what, std::optional<long> day, GamePlatform& platform, std::ostream& out,
                  std::ostream& err) {
    SaveSession session(platform, true);
    nlohmann::ordered_json list;
    switch (what) {
        case ListWhat::Achievements:
            list = Halvo::achievementsJson();
            break;
        case ListWhat::Rewards:
            list = Halvo::rewardsJson();
            break;
        case ListWhat::Modes:
            list = Halvo::modesJson();
            break;
        case ListWhat::Daily:
            list = Halvo::dailyJson(static_cast<int>(day.value_or(Halvo::DailyObjective::Today())));
            break;
    }
    out << list.dump(2) << '\n' << std::flush;
    if (!out) {
        err << "halvo: cannot write the list to standard output\n";
        return 1;
    }
    return 0;
}

int importSave(const std::string& file, GamePlatform& platform, std::ostream& err) {
    // A save document from outside: never waits on a pipe or a device, never reads unbounded.
    const engine::FileReader::Result read =
        engine::FileReader::read(file, engine::FileReader::kSaveLimit);
    if (!read.text) {
        err << "halvo: the save document '" << file << "' " << read.error << '\n';
        return 2;
    }
    const Halvo::SaveDocument::Read checked =
        Halvo::SaveDocument::checkOutside(*read.text, Halvo::SaveContainer::memberNames());
    if (!checked.ok()) {
        err << "halvo: '" << file << "' is not a save document: " << checked.problem << '\n';
        return 2;
    }
    SaveSession session(platform, false);
    for (const std::string& problem : Halvo::SaveManager::ImportDocument(*read.text))
        err << "halvo: imported with a gap: " << problem << '\n';
    return 0;
}

}  // namespace halvo::app
