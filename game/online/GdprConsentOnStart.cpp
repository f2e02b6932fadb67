#include "game/online/GdprConsentOnStart.h"

#include <algorithm>
#include <string>

#include "engine/render/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextFit.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

#include "engine/platform/Preferences.h"
#include "engine/scene/Engine.h"
#include "game/persistence/GameConfig.h"
#include "game/services/Services.h"
#include "game/ui/DialogStyle.h"
#include "game/ui/Hyperlink.h"
#include "game/ui/OnlineWidgets.h"
#include "game/ui/OverlayWindow.h"
#include "game/ui/Terms.h"
#include "game/ui/UiTextAutoScroll.h"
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

namespace {

constexpr float kNoticeWidth = 460;
constexpr float kNoticeHeight = 260;
constexpr float kNoticeFont = 28;

// The paragraph, wrapped to the notice's width, in a box that shows kNoticeHeight of it: a
// translation longer than that scrolls slowly up and back so every line can be read.
void buildNoticeText(engine::Engine& e, engine::GameObject* window) {
    engine::GameObject* box = e.createObject("GdprTextBox", window);
    auto* mask = box->addComponent<engine::RectTransform>();
    mask->place({0.5f, 0.5f}, {0, 150}, {kNoticeWidth, kNoticeHeight});
    box->addComponent<engine::RectMask>();
    engine::UiText* text =
        OnlineWidgets::label(e, box, "GdprText", Terms::Text("gdpr/Notice"), 0, kNoticeFont);
    text->wrap = true;
    const std::string wrapped =
        engine::TextFit::wrap(text->text, kNoticeFont, kNoticeWidth, text->bold);
    const float height =
        std::max(kNoticeHeight, engine::TextFit::size(wrapped, kNoticeFont, text->bold).y);
    auto* rt = text->gameObject().getComponent<engine::RectTransform>();
    rt->place({0.5f, 1}, {0, 0}, {kNoticeWidth, height}, {0.5f, 1});
    auto* scroll = text->gameObject().addComponent<UiTextAutoScroll>();
    scroll->MaskRect = mask;
    scroll->RectToScroll = rt;
    scroll->speed = 20;
    scroll->startDelay = 2;
}

// The link to the full privacy policy, when the game has one.
void buildPolicyLink(engine::Engine& e, engine::GameObject* window) {
    const std::string& url = GameConfig::Of(e).privacyPolicyUrl;
    if (url.empty())
        return;
    auto* at = Widgets::element(e, window, "GdprPrivacyLink", {0.5f, 0.5f}, {0, -190}, {400, 76});
    engine::Button* button = Widgets::button(at, engine::Color{0, 0, 0, 0});
    engine::UiText* text =
        Widgets::fittedLabel(e, at, "GdprPrivacyLinkLabel", Terms::Text("gdpr/PrivacyPolicy"), 26);
    text->text = "<i>" + text->text + "</i>";  // a link reads as one
    text->color = engine::Palette::accent();
    auto* link = at->gameObject().addComponent<Hyperlink>();
    link->Url = url;
    engine::Handle<Hyperlink> handle(link);
    button->onClick.add([handle] {
        if (handle)
            handle->OpenUrl();
    });
}

}  // namespace

GdprConsentOnStart* BuildGdprConsent(engine::Engine& e, engine::GameObject* parent) {
    engine::GameObject* canvas =
        OnlineWidgets::canvas(e, parent, "GdprCanvas", OnlineWidgets::kNoticeOrder);
    engine::GameObject* window =
        OnlineWidgets::panel(e, canvas, "GdprNotice", engine::Color{0, 0, 0, 0.9f});
    // The notice is a dialog like the others: a framed box behind its text and its buttons.
    engine::RectTransform* box =
        Widgets::element(e, window, "GdprBox", {0.5f, 0.5f}, {0, 26}, {500, 540});
    DialogStyle::frame(box)->raycastTarget = false;
    buildNoticeText(e, window);
    auto* consent = canvas->addComponent<GdprConsentOnStart>();
    OnlineWidgets::button(e, window, "GdprConsentOk", {0, -80}, Terms::Text("Common/OK"),
                          [consent] { consent->sawConsent(); });
    buildPolicyLink(e, window);
    consent->dialogWindow = window;
    // The notice is answered with its button: the back key neither passes it to the menu
    // under it nor closes it unread.
    window->addComponent<OverlayWindow>()->onBack = [] {};
    window->setActive(false);
    return consent;
}

}  // namespace Halvo
