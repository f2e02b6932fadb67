#include "game/ui/MenuActions.h"

#include "game/modes/Gamemode.h"
#include "game/persistence/GameSettings.h"
#include "game/services/GameServices.h"
#include "game/shell/GameManager.h"
#include "game/ui/Terms.h"

namespace Halvo {

void MenuActions::awake() {
    if (!instance)
        instance = this;
}

void MenuActions::start() {
    gameManager = GameManager::instance;
}

void MenuActions::onDestroy() {
    if (instance == this)
        instance = nullptr;
}

void MenuActions::showSocial(const std::function<void()>& open) {
    if (!GameSettings::isSocialServiceAllowed) {
        matchServiceRefs().dialogs->Information(Terms::Text("menu/SocialDisabled"), "", "");
        return;
    }
    if (open)
        open();
}

void MenuActions::ShowGooglePlayLeaderboards() {
    showSocial(openSocialLeaderboards);
}

void MenuActions::ShowGooglePlayAchievements() {
    showSocial(openSocialAchievements);
}

void MenuActions::GoToMainMenu() {
    GameManager::GoToMainMenu();
}

void MenuActions::QuitGame() {
    if (GameManager* root = gameManager ? gameManager : GameManager::instance)
        root->Quit();
}

void MenuActions::Benchmark() {
    Gamemode* mode = Gamemode::getByGameModeAndDifficulty(GameModesEnum::Benchmark, 0);
    if (!mode)
        return;
    Gamemode::currentMode = mode;
    mode->Play();
}

}  // namespace Halvo
