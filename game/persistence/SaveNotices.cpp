#include "game/persistence/SaveNotices.h"

#include <iostream>

#include "engine/scene/Engine.h"
#include "game/persistence/ICloudSaveSystem.h"
#include "game/persistence/SaveManager.h"
#include "game/services/GameServices.h"
#include "game/services/Services.h"

namespace Halvo {
namespace {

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
    tell("A more advanced Save Game has been loaded from the Cloud for this player (" + name +
         ").");
    if (SaveManager::goToMainMenu)
        SaveManager::goToMainMenu();
}

void SaveNotices::userChanged() {
    const std::string question =
        "The User has changed: the game must and will close. Please restart it then.";
    IDialogs* dialogs = Service<IDialogs>();
    if (!dialogs) {
        std::cerr << "halvo: " << question << '\n';
        quitGame();
        return;
    }
    dialogs->Confirm(question, quitGame, quitGame);
}

}  // namespace Halvo
