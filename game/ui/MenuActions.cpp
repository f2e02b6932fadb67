#include "game/ui/MenuActions.h"

#include "game/persistence/GameSettings.h"
#include "game/services/AppRoot.h"
#include "game/services/GameServices.h"
#include "game/services/Services.h"
#include "game/ui/Terms.h"

namespace Halvo {

void MenuActions::awake() {
    if (!instance)
        instance = this;
}

void MenuActions::start() {
    gameManager = engine().service<IAppRoot>();
}

void MenuActions::onDestroy() {
    // Only the registered component clears the pointer, so destroying a later duplicate leaves the
    // first one reachable.
    if (instance == this)
        instance = nullptr;
}

void MenuActions::showSocial(const std::function<void()>& open) {
    if (!GameSettings::isSocialServiceAllowed) {
        matchServiceRefs().dialogs->Information(Terms::Text("menu/SocialDisabled"), "", "");
        return;
    }
    // An unset callback is skipped, since calling an empty std::function throws.
    if (open)
        open();
}

void MenuActions::ShowGooglePlayLeaderboards() {
    showSocial(openSocialLeaderboards);
}

void MenuActions::ShowGooglePlayAchievements() {
    showSocial(openSocialAchievements);
}

IAppRoot* MenuActions::root() const {
    return gameManager ? gameManager : engine().service<IAppRoot>();
}

void MenuActions::GoToMainMenu() {
    if (IAppRoot* r = root())
        r->ReturnToMainMenu();
}

void MenuActions::QuitGame() {
    if (IAppRoot* r = root())
        r->Quit();
}

void MenuActions::Benchmark() {
    if (IAppRoot* r = root())
        r->PlayBenchmark();
}

}  // namespace Halvo
