/*
 * Builds the language page: a prompt above a scrolling column whose buttons are made from a
 * template. buildLanguagePanel places the prompt, the viewport and the content, then gives the
 * content and buildEntry to a generator as its container and entry template. Each entry joins a
 * LanguageSwitch, applied when the button is pressed, to a tint that repaints the button when the
 * language changes.
 */
#include "game/scenes/LanguagePanel.h"

#include "engine/render/Palette.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/VerticalLayout.h"
#include "game/ui/LanguageSwitch.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/MenuLangSwitchGenerator.h"
#include "game/ui/Terms.h"
#include "game/ui/Widgets.h"

namespace Halvo {
namespace {

using engine::Palette;

constexpr float kButtonHeight = 84;
constexpr float kListWidth = 420;
constexpr float kPromptTop = 150;
// With the 40 units kept below the list, this leaves a viewport of 960 - 230 - 40 = 690 units.
constexpr float kListTop = 230;

// Gives a language button the accent colour while its language is the current one.
class CurrentLanguageTint : public engine::Component {
public:
    // Both pointers must be set before the component is enabled, because refresh reads them
    // directly.
    engine::UiImage* background = nullptr;
    LanguageSwitch* language = nullptr;

    // Refreshes before subscribing, because a language change made while the component was
    // disabled did not reach it.
    void onEnable() override {
        refresh();
        subscription_ = Terms::LanguageChanged().add([this](const std::string&) { refresh(); });
    }
    void onDisable() override { Terms::LanguageChanged().remove(subscription_); }
    // The callback captures `this`, so the subscription must not outlive the component.
    ~CurrentLanguageTint() override { Terms::LanguageChanged().remove(subscription_); }
    void start() override { refresh(); }  // the list names the language after the copy is made

private:
    // Accepts either the current language's name or its code, so an entry may hold either form.
    // With no localization installed, the button keeps the plain colour.
    void refresh() {
        engine::Localization* l = Terms::Installed();
        const bool current = l && (language->language == l->currentLanguage() ||
                                   language->language == l->currentCode());
        background->color = current ? Palette::accent() : Palette::button();
    }
    engine::SubscriptionId subscription_ = 0;
};

void buildEntry(engine::GameObject& root) {
    engine::Engine& e = root.engine();
    auto* rt = root.addComponent<engine::RectTransform>();
    rt->sizeDelta = {kListWidth, kButtonHeight};
    engine::Button* button = Widgets::button(rt, Palette::button());
    auto* language = root.addComponent<LanguageSwitch>();
    auto* tint = root.addComponent<CurrentLanguageTint>();
    tint->background = root.getComponent<engine::UiImage>();
    tint->language = language;
    // The handle gives null once the switch is destroyed, so a late press does nothing.
    engine::Handle<LanguageSwitch> handle(language);
    button->onClick.add([handle] {
        if (LanguageSwitch* s = handle.get())
            s->ApplyLanguage();
    });
    Widgets::text(Widgets::fill(e, &root, "Text", 6), "", 30, Palette::text(), true);
}

}  // namespace

void buildLanguagePanel(engine::Engine& e, engine::GameObject& panel) {
    auto* prompt = Widgets::element(e, &panel, "Language/Prompt", {0.5f, 1}, {0, -kPromptTop},
                                    {480, 60}, {0.5f, 1});
    Widgets::text(prompt, "", 28, Palette::text());
    auto* promptTerm = prompt->gameObject().addComponent<LocalizedText>();
    promptTerm->fitWidth = 460;
    promptTerm->maxFontSize = 28;
    promptTerm->setTerm("language/Choose");

    // The viewport runs from under the prompt to 40 units above the bottom.
    auto* view = Widgets::element(e, &panel, "Language/View", {0.5f, 0}, {0, 40},
                                  {kListWidth + 20, 960 - kListTop - 40}, {0.5f, 0});
    auto* scroll = view->gameObject().addComponent<engine::ScrollView>();
    auto* content = Widgets::element(e, &view->gameObject(), "Language/List", {0.5f, 1}, {0, 0},
                                     {0, 0}, {0.5f, 1});
    // Anchored at x 0 and 1 with a width of 0, the content is as wide as the viewport: 440 units,
    // or 420 between the two paddings of 10, which is kListWidth.
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    auto* layout = content->gameObject().addComponent<engine::VerticalLayout>();
    layout->fitHeight = true;
    layout->spacing = 16;
    layout->paddingLeft = layout->paddingRight = 10;
    scroll->content = content;

    auto* generator = content->gameObject().addComponent<MenuLangSwitchGenerator>();
    generator->targetContainer = &content->gameObject();
    generator->languageEntryTemplate = {"Language entry", buildEntry};
}

}  // namespace Halvo
