/*
 * Holds the table of panels the main menu can open and builds any one of them from its table
 * entry. A panel gets its group and a header with title and Back button, then its own content from
 * the entry's filler, and last the slide component, which is returned to the caller.
 */
#include "game/scenes/MenuPanels.h"

#include "engine/render/Palette.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/scenes/AchievementsPanel.h"
#include "game/scenes/DailyPanel.h"
#include "game/scenes/LanguagePanel.h"
#include "game/scenes/ModeListPanel.h"
#include "game/scenes/RewardsPanel.h"
#include "game/scenes/SettingsPanel.h"
#include "game/ui/MenuSlide.h"
#include "game/ui/Terms.h"
#include "game/ui/Widgets.h"

namespace Halvo {

using engine::Palette;

// The table is made on the first call and lives until the program ends, so references to it stay
// valid. It stores term keys rather than texts; a title is looked up when its header is built.
const std::vector<MenuPanelSpec>& menuPanels() {
    static const std::vector<MenuPanelSpec> panels = {
        {"Modes", "menu/Modes", buildModeListPanel},
        {"Settings", "menu/Settings", buildSettingsPanel},
        {"Language", "menu/Language", buildLanguagePanel},
        {"Achievements", "menu/Achievements", buildAchievementsPanel},
        {"Rewards", "menu/Rewards", buildRewardsPanel},
        {"Daily", "menu/Daily", buildDailyPanel},
    };
    return panels;
}

namespace {

constexpr float kBackSize = 84;

void buildHeader(engine::Engine& e, engine::GameObject& panel, const MenuPanelSpec& spec) {
    // The title is moved 40 right of the centre to clear the Back button: on a canvas 540 wide it
    // covers x = 130 to 490, and the button 28 to 112.
    auto* title = Widgets::element(e, &panel, "Title/" + spec.id, {0.5f, 1}, {40, -70}, {360, 80});
    engine::UiText* text = Widgets::fittedLabel(e, title, "Title/" + spec.id + "/Text",
                                                Terms::Text(spec.titleKey), 44);
    text->color = Palette::accent();
    auto* back =
        Widgets::element(e, &panel, "Back/" + spec.id, {0, 1}, {70, -70}, {kBackSize, kBackSize});
    engine::Button* button = Widgets::button(back, Palette::button());
    auto* icon = Widgets::fill(e, &back->gameObject(), "Back/" + spec.id + "/Icon", 18);
    Widgets::image(icon, "icon_back", Palette::text())->raycastTarget = false;
    // The slide is looked up at the click because it does not exist yet: buildMenuPanel adds it
    // after the header.
    engine::Handle<engine::GameObject> owner(&panel);
    button->onClick.add([owner] {
        if (!owner)
            return;
        if (auto* slide = owner->getComponent<MenuSlide>())
            slide->Back();
    });
}

}  // namespace

MenuSlide& buildMenuPanel(engine::Engine& e, engine::GameObject& canvas,
                          const MenuPanelSpec& spec) {
    engine::RectTransform* rt = Widgets::fill(e, &canvas, "Panel/" + spec.id);
    // Places the panel at the slide's starting position, outside the view.
    rt->anchoredPosition = {MenuSlide::inStartX, 0};
    engine::GameObject& panel = rt->gameObject();
    panel.addComponent<engine::CanvasGroup>();
    buildHeader(e, panel, spec);
    // An entry may have no filler; its panel then has just the header.
    if (spec.fill)
        spec.fill(e, panel);
    return *panel.addComponent<MenuSlide>();
}

}  // namespace Halvo
