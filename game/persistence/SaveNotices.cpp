#include "game/persistence/SaveNotices.h"

#include <iostream>

#include "engine/platform/Localization.h"
#include "engine/scene/Engine.h"
#include "game/persistence/ICloudSaveSystem.h"
#include "game/persistence/SaveManager.h"
#include "game/services/GameServices.h"
#include "game/services/Services.h"

namespace Halvo {
namespace {

// The text of a term in the player's language, {0} filled with `value`.
std::string text(const std::string& key, const std::string& value = "") {
    const auto* localization = Service<engine::Localization>();
    return localization ? localization->fill(localization->text(key), {value}) : key;
}

void quitGame() {
    if (auto* engine = engine::Engine::current())
        engine->requestQuit(0);
}

}  // namespace

void SaveNotices::tell(const std::string& message) {
    tell(message, message);
}

void SaveNotices::tell(const std::string& onScreen, const std::string& onStandardError) {
    std::cerr << "halvo: " << onStandardError << '\n';
    if (IDialogs* dialogs = Service<IDialogs>())
        dialogs->Information(onScreen, "", "");
}

void SaveNotices::moreAdvancedSaveLoaded() {
    const std::string name =
        SaveManager::CloudSaveSystem ? SaveManager::CloudSaveSystem->UserName() : std::string();
    tell(text("save/CloudNewer", name));
    if (SaveManager::goToMainMenu)
        SaveManager::goToMainMenu();
}

void SaveNotices::userChanged() {
    const std::string question = text("save/UserChanged");
    IDialogs* dialogs = Service<IDialogs>();
    if (!dialogs) {
        std::cerr << "halvo: " << question << '\n';
        quitGame();
        return;
    }
    dialogs->Confirm(question, quitGame, quitGame);
}

}  // namespace Halvo
