/*
 * On a language change it notes the open panel's name and loads the menu scene again; the new
 * scene's component reads that name in start. The name is static because the component itself does
 * not outlast the reload.
 */
#include "game/ui/MenuLanguageReload.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/ui/MenuSlide.h"
#include "game/ui/Terms.h"

namespace Halvo {

void MenuLanguageReload::onEnable() {
    subscription_ = Terms::LanguageChanged().add([this](const std::string&) {
        MenuSlide* shown = MenuSlide::currentMenu.get();
        // The main panel is stored as an empty name, which reopenPanel takes as nothing to do.
        reopen = shown && shown != MenuSlide::mainMenu.get() ? shown->gameObject().name() : "";
        engine().loadScene(sceneName);
    });
}

MenuLanguageReload::~MenuLanguageReload() {
    Terms::LanguageChanged().remove(subscription_);
}

void MenuLanguageReload::onDisable() {
    Terms::LanguageChanged().remove(subscription_);
    subscription_ = 0;
}

void MenuLanguageReload::reopenPanel() {
    // Copied and cleared first, so a later start does not reopen the same panel.
    const std::string name = reopen;
    reopen.clear();
    if (name.empty())
        return;
    // Searches direct children only, so the panels must sit immediately under this object.
    for (engine::GameObject* child : gameObject().children()) {
        if (child->name() != name)
            continue;
        if (auto* slide = child->getComponent<MenuSlide>())
            slide->ShowAtOnce();
    }
}

}  // namespace Halvo
