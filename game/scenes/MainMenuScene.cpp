#include "game/scenes/MainMenuScene.h"

#include "engine/render/Camera.h"
#include "engine/render/Palette.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "game/online/GdprConsentOnStart.h"
#include "game/persistence/GPG_CloudSaveSystem.h"
#include "game/scenes/DebugPanel.h"
#include "game/scenes/HowToPlayPanel.h"
#include "game/scenes/MainMenuPanel.h"
#include "game/scenes/MenuPanels.h"
#include "game/scenes/SocialScreens.h"
#include "game/shell/GameManager.h"
#include "game/ui/MenuActions.h"
#include "game/ui/MenuLanguageReload.h"
#include "game/ui/MenuSlide.h"

namespace Halvo {

void buildMainMenuScene(engine::Engine& e) {
    e.beginConstruction();
    engine::GameObject* camera = e.createObject("Main Camera");
    camera->transform().setPosition({0, 0, -10});
    camera->addComponent<engine::Camera>()->backgroundColor = engine::Palette::background();
    engine::GameObject* canvas = e.createObject("MainMenu");
    canvas->addComponent<engine::Canvas>();
    auto* actions = canvas->addComponent<MenuActions>();
    actions->openSocialLeaderboards = [&e] { openSocialLeaderboards(e); };
    actions->openSocialAchievements = [&e] { openSocialAchievements(e); };
    GPG_CloudSaveSystem::Instance().picker = [&e] { openSavedGames(e); };
    canvas->addComponent<MenuLanguageReload>();
    MenuPanelHandles panels;
    for (const MenuPanelSpec& spec : menuPanels())
        panels[spec.id] = &buildMenuPanel(e, *canvas, spec).gameObject();
    engine::GameObject& main = buildMainMenuPanel(e, *canvas, panels);
    buildDebugPanel(e, *canvas, main);
    engine::GameObject* howToPlay = buildHowToPlayPanel(e, *canvas);
    // The root opens it in its first frame while the tutorial is not done; the menu's button
    // opens it again.
    if (GameManager::instance)
        GameManager::instance->HowToPlayPanel = howToPlay;
    BuildGdprConsent(e, nullptr);
    e.endConstruction();
}

void registerMainMenuScene(engine::Engine& e) {
    // The builder captures nothing and fills the engine it is called with.
    e.registerScene("startmenu", [](engine::Engine& en) { buildMainMenuScene(en); });
}

}  // namespace Halvo
