#include "game/online/GdprConsentOnStart.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"

#include "engine/platform/Preferences.h"
#include "engine/scene/Engine.h"
#include "game/services/Services.h"
#include "game/ui/OnlineWidgets.h"
#include "game/ui/OverlayWindow.h"
#include "game/ui/Terms.h"

namespace Halvo {

void GdprConsentOnStart::start() {
    engine::Preferences* prefs = engine().service<engine::Preferences>();
    if (prefs && prefs->getInt(kPreference) == 1) {
        engine().destroy(&gameObject());
        return;
    }
    if (dialogWindow)
        dialogWindow->setActive(true);
}

void GdprConsentOnStart::sawConsent() {
    if (engine::Preferences* prefs = engine().service<engine::Preferences>()) {
        prefs->setInt(kPreference, 1);
        prefs->flush();
    }
    engine().destroy(&gameObject());
}

GdprConsentOnStart* BuildGdprConsent(engine::Engine& e, engine::GameObject* parent) {
    engine::GameObject* canvas =
        OnlineWidgets::canvas(e, parent, "GdprCanvas", OnlineWidgets::kNoticeOrder);
    engine::GameObject* window =
        OnlineWidgets::panel(e, canvas, "GdprNotice", engine::Color{0, 0, 0, 0.9f});
    engine::UiText* text =
        OnlineWidgets::label(e, window, "GdprText", Terms::Text("gdpr/Notice"), 150, 28);
    // The notice is a paragraph: it wraps inside a box tall enough for every language.
    text->wrap = true;
    text->gameObject().getComponent<engine::RectTransform>()->sizeDelta = {460, 300};
    auto* consent = canvas->addComponent<GdprConsentOnStart>();
    OnlineWidgets::button(e, window, "GdprConsentOk", {0, -80}, Terms::Text("Common/OK"),
                          [consent] { consent->sawConsent(); });
    consent->dialogWindow = window;
    // The notice is answered with its button: the back key neither passes it to the menu
    // under it nor closes it unread.
    window->addComponent<OverlayWindow>()->onBack = [] {};
    window->setActive(false);
    return consent;
}

}  // namespace Halvo
