// libFuzzer target over the whole path of `--import-save`: the checks of an outside document,
// then applying it to every record of a live game and storing it. A document the checks let
// through must import without a throw and be stored readable with a version a later start
// accepts, and what the game then writes of itself must import again with nothing left out.

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/MemoryPreferences.h"
#include "engine/scene/Engine.h"
#include "game/persistence/GameConfig.h"
#include "game/persistence/SaveDocument.h"
#include "game/persistence/SaveManager.h"
#include "game/persistence/SecurePlayerPrefs.h"
#include "game/services/GameServices.h"
#include "game/shell/GameManager.h"
#include "game/shell/RootGamemodeServices.h"
#include "game/shell/SaveContainer.h"
#include "game/ui/ConfirmBox.h"

namespace {

// Not a secret: only the fuzzer's own saves use it.
constexpr const char* kPassword = "fuzz-pass-01";

// One game for the whole run: building the root for every input would be most of the time.
struct Game {
    Game() {
        config.savePass = kPassword;
        engine.setService<engine::Preferences>(&prefs);
        engine.setService<Halvo::GameConfig>(&config);
        services.experience.reset();  // the root's own experience manager
        services.registerIn(engine);
        engine.setService<Halvo::GamemodeServices>(&modes);  // the catalogues are the game's
        engine.createObject("GameManager")->addComponent<Halvo::GameManager>();
    }
    engine::MemoryPreferences prefs;
    Halvo::GameConfig config;
    engine::Engine engine;
    Halvo::GameServices services = Halvo::GameServices::Recording();
    Halvo::RootGamemodeServices modes;
};

Game& game() {
    static Game* g = new Game();  // never destroyed: the process ends with the fuzzer
    return *g;
}

void importOrAbort(const std::string& text, bool mustBeWhole) {
    std::vector<std::string> problems;
    try {
        problems = Halvo::SaveManager::ImportDocument(text);
    } catch (const std::exception&) {
        std::abort();  // the checks let it through, so importing must work
    }
    if (mustBeWhole && !problems.empty())
        std::abort();
    const std::string stored = Halvo::SecurePlayerPrefs::GetString("data", kPassword);
    const Halvo::SaveDocument::Read read = Halvo::SaveDocument::parse(stored);
    if (!read.ok() || !Halvo::SaveDocument::versionProblem(read.doc, 2, INT_MAX).empty())
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Game& g = game();
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!Halvo::SaveDocument::checkOutside(text, Halvo::SaveContainer::memberNames()).ok())
        return 0;
    g.prefs.deleteAll();
    Halvo::SaveManager::version = 1;
    importOrAbort(text, false);
    // The game's own document, at a version an import takes (the one stored may be the top).
    Halvo::SaveManager::version = 1;
    importOrAbort(Halvo::SaveManager::BuildDocument(), true);
    Halvo::ConfirmBox::informationQueue().clear();
    return 0;
}
