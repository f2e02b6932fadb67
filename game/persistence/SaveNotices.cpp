#include "game/persistence/SaveNotices.h"

#include <iostream>

#include "engine/scene/Engine.h"
#include "game/persistence/ICloudSaveSystem.h"
#include "game/persistence/SaveManager.h"
#include "game/ui/ConfirmBox.h"

namespace Halvo {
namespace {

void quitGame() {
    if (auto* engine = engine::Engine::current())
        engine->requestQuit(0);
}

}  // namespace

void SaveNotices::tell(const std::string& message) {
    std::cerr << "halvo: " << message << '\n';
    ConfirmBox::Information(message);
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
    ConfirmBox::Confirm(
        "The User has changed: the game must and will close. Please restart it then.", quitGame,
        quitGame);
}

}  // namespace Halvo
