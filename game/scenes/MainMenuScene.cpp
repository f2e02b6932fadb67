#include "game/scenes/MainMenuScene.h"

#include "engine/render/Camera.h"
#include "engine/render/Palette.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "game/online/GdprConsentOnStart.h"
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
    canvas->addComponent<MenuLanguageReload>();
    MenuPanelHandles panels;
    for (const MenuPanelSpec& spec : menuPanels())
        panels[spec.id] = &buildMenuPanel(e, *canvas, spec).gameObject();
    buildMainMenuPanel(e, *canvas, panels);
    BuildGdprConsent(e, nullptr);
    e.endConstruction();
}

void registerMainMenuScene(engine::Engine& e) {
    e.registerScene("startmenu", [](engine::Engine& en) { buildMainMenuScene(en); });
}

}  // namespace Halvo
