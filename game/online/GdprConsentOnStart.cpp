#include "game/online/GdprConsentOnStart.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

#include "engine/platform/Preferences.h"
#include "engine/scene/Engine.h"
#include "game/services/Services.h"
#include "game/ui/DialogStyle.h"
#include "game/ui/OnlineWidgets.h"
#include "game/ui/OverlayWindow.h"
#include "game/ui/Terms.h"
#include "game/ui/Widgets.h"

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
    // The notice is a dialog like the others: a framed box with its text and its button.
    engine::RectTransform* box =
        Widgets::element(e, window, "GdprBox", {0.5f, 0.5f}, {0, 0}, {500, 440});
    DialogStyle::frame(box)->raycastTarget = false;
    engine::UiText* text =
        OnlineWidgets::label(e, &box->gameObject(), "GdprText", Terms::Text("gdpr/Notice"), 70, 28);
    // The notice is a paragraph: it wraps inside a box tall enough for every language.
    text->wrap = true;
    text->gameObject().getComponent<engine::RectTransform>()->sizeDelta = {460, 300};
    auto* consent = canvas->addComponent<GdprConsentOnStart>();
    OnlineWidgets::button(e, &box->gameObject(), "GdprConsentOk", {0, -160},
                          Terms::Text("Common/OK"), [consent] { consent->sawConsent(); });
    consent->dialogWindow = window;
    // The notice is answered with its button: the back key neither passes it to the menu
    // under it nor closes it unread.
    window->addComponent<OverlayWindow>()->onBack = [] {};
    window->setActive(false);
    return consent;
}

}  // namespace Halvo
