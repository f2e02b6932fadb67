#include "game/scenes/MainMenuPanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Palette.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/currency/UiIapMoneyText.h"
#include "game/feedback/ExpandAndFade.h"
#include "game/progression/ActivateBasedOnXpLevel.h"
#include "game/progression/XpJauge.h"
#include "game/scenes/MenuPanels.h"
#include "game/shell/GameManager.h"
#include "game/ui/ActivateTogether.h"
#include "game/ui/MenuActions.h"
#include "game/ui/MenuSlide.h"
#include "game/ui/SetTextWithVersionNumber.h"
#include "game/ui/Terms.h"
#include "game/ui/UiCopyPosition.h"
#include "game/ui/UiDashOnTarget.h"
#include "game/ui/Widgets.h"

namespace Halvo {
namespace {

using engine::Palette;
using engine::Vec2;

constexpr float kButtonHeight = 84;
constexpr float kColumnWidth = 228;
// Buttons are 84 high, so a step of 100 leaves 16 units between rows.
constexpr float kRowStep = 100;

// Activating a panel opens it (its MenuSlide answers the activation).
void opensPanel(engine::Button* button, const MenuPanelHandles& panels, const std::string& id) {
    auto found = panels.find(id);
    // An id missing from the map leaves the button in place but without an action.
    if (found == panels.end())
        return;
    // The callback keeps a copy of the handle, so it needs neither the map after building nor the
    // panel to be still alive.
    engine::Handle<engine::GameObject> panel = found->second;
    button->onClick.add([panel] {
        if (panel)
            panel->setActive(true);
    });
}

// The level as text over a gauge of the way to the next level.
void buildXpJauge(engine::Engine& e, engine::GameObject& main, Vec2 pos, Vec2 size) {
    auto* at = Widgets::element(e, &main, "Menu/Level", {0.5f, 1}, pos, size);
    Widgets::image(at, "panel", Palette::button())->raycastTarget = false;
    auto* fillAt = Widgets::fill(e, &at->gameObject(), "Menu/LevelFill", 6);
    engine::UiImage* fill = Widgets::image(fillAt, "white", Palette::accent());
    // The filled type draws only the share given by fillAmount, so the gauge starts empty at 0 and
    // XpJauge gets the image to drive.
    fill->type = engine::UiImage::Type::Filled;
    fill->fillAmount = 0;
    // Partly transparent, so the panel behind still shows through the filled part.
    fill->color.a = 0.55f;
    fill->raycastTarget = false;
    auto* textAt = Widgets::fill(e, &at->gameObject(), "Menu/LevelText");
    auto* jauge = at->gameObject().addComponent<XpJauge>();
    jauge->jauge = fill;
    jauge->text = Widgets::text(textAt, "", 30, Palette::text(), true);
    jauge->valuePrefix = Terms::Text("menu/LevelPrefix");
}

// The counter's star and the pulse that swells over it.
struct CurrencyPieces {
    engine::RectTransform* star;
    engine::GameObject* pulse;
};

CurrencyPieces buildStatus(engine::Engine& e, engine::GameObject& main) {
    auto* title = Widgets::element(e, &main, "Menu/Title", {0.5f, 1}, {0, -90}, {480, 110});
    engine::UiText* name =
        Widgets::text(title, Terms::Text("menu/GameName"), 80, Palette::accent(), true);
    name->raycastTarget = false;
    buildXpJauge(e, main, {-100, -185}, {270, 56});
    auto* money = Widgets::element(e, &main, "Menu/Currency", {0.5f, 1}, {150, -185}, {170, 56});
    // A copy of the star under it swells and fades while the balance counts up.
    auto* halo = Widgets::element(e, &money->gameObject(), "Menu/CurrencyPulse", {0, 0.5f}, {24, 0},
                                  {44, 44});
    engine::Color glow = Palette::accent();
    glow.a = 0.7f;
    auto* haloImage = Widgets::image(halo, "icon_star", glow);
    haloImage->raycastTarget = false;
    auto* pulse = halo->gameObject().addComponent<ExpandAndFade>();
    pulse->UiImage = haloImage;
    pulse->playOnEnable = false;
    pulse->setInactiveAfterAnimation = true;
    pulse->scaleFactor = 2;
    halo->gameObject().setActive(false);
    auto* star = Widgets::element(e, &money->gameObject(), "Menu/CurrencyIcon", {0, 0.5f}, {24, 0},
                                  {44, 44});
    Widgets::image(star, "icon_star", Palette::accent())->raycastTarget = false;
    // Each pulse starts on the star wherever the layout has put it.
    halo->gameObject().addComponent<UiCopyPosition>()->target = star;
    auto* count = Widgets::element(e, &money->gameObject(), "Menu/CurrencyText", {0, 0.5f},
                                   {100, 0}, {110, 56});
    auto* counter = count->gameObject().addComponent<UiIapMoneyText>();
    counter->text = Widgets::text(count, "", 32, Palette::text(), true);
    counter->VisualAnimation = pulse;
    return {star, &halo->gameObject()};
}

// A star that flies from the middle of the screen into the counter each time the counter
// pulses: the stars just earned arrive. Made last, so it passes over the buttons.
void buildCurrencyFlyer(engine::Engine& e, engine::GameObject& main, const CurrencyPieces& to) {
    auto* flyer = Widgets::element(e, &main, "Menu/CurrencyFlyer", {0.5f, 0.5f}, {0, 0}, {44, 44});
    Widgets::image(flyer, "icon_star", Palette::accent())->raycastTarget = false;
    auto* dash = flyer->gameObject().addComponent<UiDashOnTarget>();
    dash->targets = {&to.star->transform()};
    dash->durationInSeconds = 0.6f;
    dash->deactivateOnFinish = true;
    flyer->gameObject().setActive(false);
    to.pulse->addComponent<ActivateTogether>()->objects.emplace_back(&flyer->gameObject());
}

// Statistics, and so achievements, count from the level at which they start: until then the
// achievements button wears the level that starts them.
void levelBadge(engine::Engine& e, engine::GameObject& button) {
    auto* badge = Widgets::element(e, &button, "Menu/AchievementsLock", {1, 1}, {-30, -2}, {74, 28},
                                   {0.5f, 0.5f});
    Widgets::image(badge, "panel", Palette::accent())->raycastTarget = false;
    engine::UiText* text = Widgets::text(badge, "", 18, Palette::background(), true);
    text->outlineWidth = 0;
    auto* gate = button.addComponent<ActivateBasedOnXpLevel>();
    const GameManager* root = GameManager::instance;
    gate->Level = root ? root->StartTrackableFloatAtLevel : 3;
    gate->ActivateBellowLevel = true;
    gate->objects.emplace_back(&badge->gameObject());
    gate->LockedText = text;
}

engine::UiText* labelOf(engine::Button* button) {
    for (engine::GameObject* child : button->gameObject().children()) {
        if (auto* text = child->getComponent<engine::UiText>())
            return text;
    }
    return nullptr;
}

// Every label of the grid is drawn at one size, the largest at which each one-word label fits
// on its line: a label of several words that is too long for it wraps onto two lines instead
// of leaving the grid in letters of many sizes.
void evenGrid(engine::GameObject& main) {
    std::vector<engine::UiText*> labels;
    for (engine::GameObject* child : main.children()) {
        auto* button = child->getComponent<engine::Button>();
        if (!button || child->name() == "Menu/Play")
            continue;
        if (engine::UiText* label = labelOf(button))
            labels.push_back(label);
    }
    float size = 0;
    for (const engine::UiText* label : labels)
        size = std::max(size, label->fontSize);
    for (const engine::UiText* label : labels) {
        if (label->text.find(' ') == std::string::npos)
            size = std::min(size, label->fontSize);
    }
    for (engine::UiText* label : labels) {
        label->fontSize = size;
        label->wrap = true;
        label->shrinkToFit = true;
    }
}

engine::Button* gridButton(engine::Engine& e, engine::GameObject& main, const std::string& name,
                           const std::string& key, int row, int column) {
    // The centres lie at x -126 and 126: half a column, 114, plus 12, which leaves a gap of 24.
    // Row 2, for example, sits at y -430 - 200 = -630.
    const float x = column == 0 ? -(kColumnWidth / 2 + 12) : kColumnWidth / 2 + 12;
    return Widgets::labelledButton(e, &main, name, {0.5f, 1}, {x, -430 - row * kRowStep},
                                   {kColumnWidth, kButtonHeight}, Terms::Text(key),
                                   Palette::button());
}

void buildButtons(engine::Engine& e, engine::GameObject& main, MenuActions& actions,
                  const MenuPanelHandles& handles) {
    engine::Button* play =
        Widgets::labelledButton(e, &main, "Menu/Play", {0.5f, 1}, {0, -310}, {468, 110},
                                Terms::Text("menu/Play"), Palette::accent());
    opensPanel(play, handles, "Modes");
    engine::Button* howTo = gridButton(e, main, "Menu/HowToPlay", "menu/HowToPlay", 0, 0);
    howTo->onClick.add([] {
        GameManager* root = GameManager::instance;
        if (root && root->HowToPlayPanel)
            root->HowToPlayPanel->setActive(true);
    });
    const auto& panels = menuPanels();
    int slot = 1;
    for (std::size_t i = 1; i < panels.size(); ++i, ++slot) {
        engine::Button* b =
            gridButton(e, main, "Menu/" + panels[i].id, panels[i].titleKey, slot / 2, slot % 2);
        opensPanel(b, handles, panels[i].id);
        if (panels[i].id == std::string("Achievements"))
            levelBadge(e, b->gameObject());
    }
    engine::Handle<MenuActions> act(&actions);
    gridButton(e, main, "Menu/Leaderboards", "menu/Leaderboards", slot / 2, slot % 2)
        ->onClick.add([act] {
            if (act)
                act->ShowGooglePlayLeaderboards();
        });
    ++slot;
    gridButton(e, main, "Menu/Trophies", "menu/Trophies", slot / 2, slot % 2)->onClick.add([act] {
        if (act)
            act->ShowGooglePlayAchievements();
    });
    ++slot;
    const int row = (slot + 1) / 2;
    gridButton(e, main, "Menu/Benchmark", "menu/Benchmark", row, 0)->onClick.add([act] {
        if (act)
            act->Benchmark();
    });
    gridButton(e, main, "Menu/Quit", "menu/Quit", row, 1)->onClick.add([act] {
        if (act)
            act->QuitGame();
    });
    evenGrid(main);
}

}  // namespace

engine::GameObject& buildMainMenuPanel(engine::Engine& e, engine::GameObject& canvas,
                                       const MenuPanelHandles& panels) {
    engine::RectTransform* rt = Widgets::fill(e, &canvas, "Panel/Main");
    engine::GameObject& main = rt->gameObject();
    main.addComponent<engine::CanvasGroup>();
    const CurrencyPieces currency = buildStatus(e, main);
    buildButtons(e, main, *canvas.getComponent<MenuActions>(), panels);
    auto* version = Widgets::element(e, &main, "Menu/Version", {0.5f, 0}, {0, 30}, {480, 30});
    Widgets::text(version, "", 18, Palette::text(), false)->color.a = 0.6f;
    version->gameObject().addComponent<SetTextWithVersionNumber>()->stringFormat = "Halvo {0}";
    buildCurrencyFlyer(e, main, currency);
    main.addComponent<MenuSlide>();
    return main;
}

}  // namespace Halvo
