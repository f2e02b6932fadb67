#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Halvo {

/// Rebuilds the menu when the player picks another language, so that every text of every
/// panel is in the new language, and shows again the panel the player was on.
class MenuLanguageReload : public engine::Component {
public:
    /// The panel to show once the menu is rebuilt (its object name); empty: the main panel.
    static inline std::string reopen;
    std::string sceneName = "startmenu";

    /// Shows the panel `reopen` names, if any, and forgets it.
    void reopenPanel();

    MenuLanguageReload() = default;
    MenuLanguageReload(const MenuLanguageReload&) = delete;
    MenuLanguageReload& operator=(const MenuLanguageReload&) = delete;
    /// Stops listening even when the engine frees the object without its disable hook.
    ~MenuLanguageReload() override;

    void start() override { reopenPanel(); }
    void onEnable() override;
    void onDisable() override;

private:
    engine::SubscriptionId subscription_ = 0;
};

}  // namespace Halvo
