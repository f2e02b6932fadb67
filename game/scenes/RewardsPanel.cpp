#include "game/scenes/RewardsPanel.h"

#include "engine/render/Palette.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/progression/MenuGeneratorReward.h"
#include "game/progression/MenuRewardButton.h"
#include "game/progression/TutorialRewardBuy.h"
#include "game/progression/UiRewardStats.h"
#include "game/scenes/AdOffer.h"
#include "game/scenes/ListPage.h"
#include "game/ui/ListTexts.h"
#include "game/ui/Terms.h"
#include "game/ui/UiGroupFadeIn.h"
#include "game/ui/Widgets.h"

namespace Halvo {
namespace {

using engine::Palette;
using engine::Vec2;

constexpr float kLineWidth = ListPage::kLineWidth;
constexpr float kFullHeight = 176;
constexpr float kCompactHeight = 128;
constexpr float kControlWidth = 110;
constexpr float kControlHeight = 84;
constexpr float kTextWidth = kLineWidth - kControlWidth - 36;
constexpr float kHintHeight = 56;
constexpr float kOfferRoom = 76;  // the advertisement offer's row and its margin

// The buy button: the price and a star.
void buildBuy(engine::Engine& e, engine::GameObject& root, MenuRewardButton& b) {
    // Centred 67 units from the right edge, the same spot as the switch area and the cross in
    // buildSwitch. Nothing here hides one of the three, so whatever drives the line has to show
    // the one that fits its state.
    auto* at = Widgets::element(e, &root, "Buy", {1, 0.5f}, {-12 - kControlWidth / 2, 0},
                                {kControlWidth, kControlHeight});
    engine::Button* button = Widgets::button(at, Palette::accent());
    b.buyButton = &at->gameObject();
    auto* price = Widgets::element(e, b.buyButton, "Price", {0, 0.5f}, {38, 0}, {60, 44});
    b.cost = Widgets::text(price, "", 30, Palette::background(), true);
    auto* star = Widgets::element(e, b.buyButton, "Star", {1, 0.5f}, {-28, 0}, {32, 32});
    Widgets::image(star, "icon_star", Palette::background())->raycastTarget = false;
    // The callback holds a handle rather than the raw pointer and checks it at press time, so a
    // press that comes after the line is gone does nothing.
    engine::Handle<MenuRewardButton> line(&b);
    button->onClick.add([line] {
        if (MenuRewardButton* l = line.get())
            l->Buy();
    });
}

// The on/off area: a switch showing a tick while on.
void buildSwitch(engine::Engine& e, engine::GameObject& root, MenuRewardButton& b) {
    auto* area = Widgets::element(e, &root, "State", {1, 0.5f}, {-12 - kControlWidth / 2, 0},
                                  {kControlWidth, kControlHeight});
    b.stateObject = &area->gameObject();
    // The toggle sits on a child of stateObject, so switching stateObject off takes the panel, the
    // tick and the touch area with it.
    auto* at = Widgets::fill(e, b.stateObject, "Toggle");
    Widgets::image(at, "panel", Palette::button());
    auto* toggle = at->gameObject().addComponent<engine::Toggle>();
    auto* tick = Widgets::fill(e, &at->gameObject(), "Tick", 20);
    Widgets::image(tick, "icon_check", Palette::text())->raycastTarget = false;
    toggle->checkmark = &tick->gameObject();
    b.activateButton = toggle;
    engine::Handle<MenuRewardButton> line(&b);
    toggle->onValueChanged.add([line](bool on) {
        if (MenuRewardButton* l = line.get())
            l->Activate(on);
    });
    // The cross hangs on the line itself, not inside stateObject, so it can be shown while the
    // switch is hidden.
    auto* lock =
        Widgets::element(e, &root, "Locked", {1, 0.5f}, {-12 - kControlWidth / 2, 0}, {48, 48});
    Widgets::image(lock, "icon_cross", Palette::text())->raycastTarget = false;
    b.lockedIcon = &lock->gameObject();
}

// Builds both line shapes. The full one stacks name (12 to 52 from the top), help (56 to 136) and
// level (140 to 168) within 176 units. The compact one puts a name 60 wide beside a help text 104
// high within 128 units and does not assign level, so code that uses level must allow for such
// lines.
void buildLine(engine::GameObject& root, bool compact) {
    engine::Engine& e = root.engine();
    auto* rt = root.addComponent<engine::RectTransform>();
    rt->sizeDelta = {kLineWidth, compact ? kCompactHeight : kFullHeight};
    auto* group = root.addComponent<engine::CanvasGroup>();
    auto* fade = root.addComponent<UiGroupFadeIn>();
    fade->canvasGroup = group;
    fade->setEnabled(false);  // the list starts it for the first lines
    auto* b = root.addComponent<MenuRewardButton>();
    b->bgColor = Widgets::image(rt, "panel", Palette::backgroundLight());
    b->bgColor->raycastTarget = false;
    b->colorForSale = Palette::backgroundLight();
    b->colorOff = Palette::background();
    b->colorOn = Palette::button();
    b->colorHidden = engine::Palette::hex(0x151D33);  // between the page and a line for sale
    const float nameWidth = compact ? 60 : kTextWidth;
    b->rewardName = ListTexts::leftText(e, &root, "Name", {16, -12}, {nameWidth, 40}, 28,
                                        Palette::accent(), true);
    // Both shapes end the help text at the same right edge, since 86 + kTextWidth - 70 equals 16 +
    // kTextWidth; that keeps it clear of the controls.
    const Vec2 helpAt = compact ? Vec2{86, -12} : Vec2{16, -56};
    const Vec2 helpSize =
        compact ? Vec2{kTextWidth - 70, kCompactHeight - 24} : Vec2{kTextWidth, 80};
    b->helpText = ListTexts::leftText(e, &root, "Help", helpAt, helpSize, 20, Palette::text());
    b->helpText->wrap = true;
    if (!compact)
        b->level = ListTexts::leftText(e, &root, "Level", {16, -140}, {kTextWidth, 28}, 18,
                                       Palette::text());
    buildSwitch(e, root, *b);
    buildBuy(e, root, *b);
}

void buildSeparator(engine::GameObject& root) {
    auto* rt = root.addComponent<engine::RectTransform>();
    rt->sizeDelta = {kLineWidth, 12};
    auto* bar =
        Widgets::element(root.engine(), &root, "Bar", {0.5f, 0.5f}, {0, 0}, {kLineWidth - 80, 3});
    Widgets::image(bar, "panel", Palette::button())->raycastTarget = false;
}

void buildMoreMessage(engine::GameObject& root) {
    auto* rt = root.addComponent<engine::RectTransform>();
    rt->sizeDelta = {kLineWidth, 70};
    auto* at = Widgets::element(root.engine(), &root, "Rewards/More", {0.5f, 0.5f}, {0, 0},
                                {kLineWidth - 16, 54});
    engine::UiText* t = Widgets::text(at, "", 24, Palette::text());
    t->wrap = true;
    ListTexts::setFitted(*t, Terms::Text("rewards/MoreToCome"), 24);
}

void buildCounter(engine::Engine& e, engine::GameObject& panel) {
    auto* at =
        Widgets::element(e, &panel, "Rewards/Counter", {0.5f, 1}, {0, -170}, {kLineWidth - 60, 44});
    auto* stats = at->gameObject().addComponent<UiRewardStats>();
    stats->text = Widgets::text(at, "", 26, Palette::text(), true);
    stats->format = Terms::Text("rewards/Owned");
    // Hung on the panel rather than on the counter, so showing or hiding it leaves the counter
    // alone. Its left edge is kLineWidth / 2 - 28 from the centre, 2 units past the counter's
    // right edge at kLineWidth / 2 - 30.
    auto* marker = Widgets::element(e, &panel, "Rewards/New", {0.5f, 1},
                                    {kLineWidth / 2 - 10, -170}, {36, 36});
    Widgets::image(marker, "icon_star", Palette::accent())->raycastTarget = false;
    stats->newRewardAlert = &marker->gameObject();
}

// Shown until the first stars are spent.
void buildHint(engine::Engine& e, engine::GameObject& panel) {
    auto* holder = Widgets::element(e, &panel, "Rewards/Tutorial", {0.5f, 0}, {0, 10},
                                    {kLineWidth, kHintHeight}, {0.5f, 0});
    // The component lives on the holder and gets the child as its content, so hiding the content
    // does not switch off the component that controls it.
    auto* hint = holder->gameObject().addComponent<TutorialRewardBuy>();
    // A fixed size rather than a fill: the text is fitted before the first layout.
    auto* at = Widgets::element(e, &holder->gameObject(), "Rewards/Hint", {0.5f, 0.5f}, {0, 0},
                                {kLineWidth - 16, kHintHeight});
    engine::UiText* t = Widgets::text(at, "", 24, Palette::accent(), true);
    t->wrap = true;
    ListTexts::setFitted(*t, Terms::Text("rewards/FirstBuyHint"), 24);
    hint->content = &at->gameObject();
}

}  // namespace

void buildRewardsPanel(engine::Engine& e, engine::GameObject& panel) {
    buildCounter(e, panel);
    // The stars-for-a-video offer sits under the list, where a player short of stars for a
    // reward looks for more.
    ListPage list = ListPage::build(e, panel, "Rewards", 200, kHintHeight + 20 + kOfferRoom);
    buildHint(e, panel);
    buildAdOffer(e, &panel, {0.5f, 0}, {0, kHintHeight + 20 + kOfferRoom / 2}, kLineWidth);
    auto* generator = list.content->addComponent<MenuGeneratorReward>();
    list.attach(*generator);
    generator->rewardEntryTemplate = {"Reward", [](engine::GameObject& r) { buildLine(r, false); }};
    generator->rewardNextEntryTemplate = {"Reward rank",
                                          [](engine::GameObject& r) { buildLine(r, true); }};
    generator->separatorTemplate = {"Reward series", buildSeparator};
    generator->moreMessageTemplate = {"Rewards to come", buildMoreMessage};
}

}  // namespace Halvo
