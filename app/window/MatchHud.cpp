/*
 * Builds the match interface as one tree under a single canvas and later refreshes lives and
 * countdown in it. `build` passes one MatchHud through the top, bottom and overlay builders, which
 * store pointers to the parts that change and connect the buttons to the given actions. Panels and
 * messages are created once and hidden, so showing them later is only a matter of activating them.
 * The struct holds nothing but pointers, so copies of it all refer to the same interface.
 */
#include "app/window/MatchHud.h"

#include <fmt/format.h>
#include <cmath>

#include "app/window/HudWidgets.h"
#include "engine/render/Palette.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/feedback/FlashingScreen.h"

namespace halvo::window {
namespace {

using engine::Color;
using engine::Palette;
using engine::UiImage;
using engine::Vec2;
using W = HudWidgets;

// Replaces the alpha rather than scaling it, so a colour that is already translucent does not get
// fainter.
Color dim(Color c, float a) {
    return {c.r, c.g, c.b, a};
}

// Parts at the screen's edge use the same value for anchor and pivot, so an offset is the gap
// between the screen's edge and the part's own edge. Negative y goes down from the top, negative x
// goes left from the right side.
void buildTop(engine::Engine& e, engine::GameObject* root, MatchHud& hud,
              const MatchHudActions& actions) {
    auto* box = W::element(e, root, "ScoreBox", {0.5f, 1}, {0, -18}, {210, 92}, {0.5f, 1});
    W::image(box, "panel", dim(Palette::backgroundLight(), 0.9f));
    W::text(W::element(e, &box->gameObject(), "label", {0.5f, 1}, {0, -18}, {200, 24}), "SCORE", 18,
            Palette::dock());
    hud.score = W::text(W::element(e, &box->gameObject(), "value", {0.5f, 0}, {0, 30}, {200, 50}),
                        "0", 44, Palette::text(), true);
    hud.tempo = W::text(W::element(e, root, "Tempo", {0.5f, 1}, {0, -130}, {220, 30}),
                        "<b>90</b> BPM", 22, Palette::accent());
    for (int i = 0; i < 3; ++i) {
        // Hearts start at x = 22, 64 and 106; at 36 wide this leaves gaps of 6. `showLives` can
        // hide or grey these hearts but creates no further ones.
        auto* h = W::element(e, root, "heart", {0, 1}, {22.0f + 42 * i, -30}, {36, 36}, {0, 1});
        hud.hearts.push_back(W::image(h, "icon_heart", Palette::danger()));
    }
    auto* clock = W::element(e, root, "Countdown", {0, 1}, {22, -78}, {120, 36}, {0, 1});
    hud.countdown = W::text(clock, "1:30", 26, Palette::text(), true);
    // The text's rect reaches from x = 22 to 142 and the ring begins at 96, so the digits must
    // keep to the left to stay clear of it.
    hud.countdown->alignment = engine::TextAlign::Left;
    auto* ring = W::element(e, root, "CountdownRing", {0, 1}, {96, -78}, {34, 34}, {0, 1});
    W::image(ring, "disc", dim(Palette::backgroundLight(), 0.9f));
    // The arc is a disc as large as the one behind it. As its fill shrinks, the dimmed backing
    // shows through as the part already spent.
    auto* arc = W::element(e, &ring->gameObject(), "arc", {0.5f, 0.5f}, {0, 0}, {34, 34});
    hud.countdownRing = W::image(arc, "disc", Palette::accent());
    hud.countdownRing->type = UiImage::Type::Filled;
    hud.countdownRing->fillMethod = UiImage::FillMethod::Radial360;
    auto* pause = W::element(e, root, "Pause", {1, 1}, {-18, -24}, {60, 60}, {1, 1});
    auto* bg = W::image(pause, "panel", dim(Palette::backgroundLight(), 0.9f));
    auto* b = pause->gameObject().addComponent<engine::Button>();
    b->targetGraphic = bg;
    b->onClick.add(actions.pause);
    auto* icon = W::element(e, &pause->gameObject(), "icon", {0.5f, 0.5f}, {0, 0}, {34, 34});
    // The icon lies over the button's background and would otherwise take the press.
    W::image(icon, "icon_pause", Palette::text())->raycastTarget = false;
}

void buildBottom(engine::Engine& e, engine::GameObject* root, MatchHud& hud,
                 const MatchHudActions& actions) {
    auto* next = W::element(e, root, "Preview", {0, 0}, {22, 22}, {120, 84}, {0, 0});
    W::image(next, "panel", dim(Palette::backgroundLight(), 0.9f));
    W::text(W::element(e, &next->gameObject(), "label", {0.5f, 1}, {0, -14}, {110, 22}), "NEXT", 16,
            Palette::dock());
    auto* disc = W::element(e, &next->gameObject(), "disc", {0.5f, 0}, {0, 32}, {44, 44});
    // Colour and number here are only starting values; both parts are kept in `hud` so that they
    // can follow the next element.
    hud.previewDisc = W::image(disc, "disc", Palette::elements()[0]);
    hud.previewNumber =
        W::text(W::fill(e, &disc->gameObject(), "n"), "1", 26, Palette::text(), true);
    auto* combo = W::element(e, root, "Combo", {0.5f, 0}, {0, 34}, {220, 20});
    W::image(combo, "panel", dim(Palette::backgroundLight(), 0.9f));
    auto* fillRt = W::fill(e, &combo->gameObject(), "fill");
    hud.comboFill = W::image(fillRt, "white", Palette::accent());
    hud.comboFill->type = UiImage::Type::Filled;
    // The bar begins empty. Its rect always spans the whole meter, and progress is shown through
    // `fillAmount` alone, not by resizing.
    hud.comboFill->fillAmount = 0;
    W::text(W::element(e, &combo->gameObject(), "label", {0.5f, 1}, {0, 16}, {220, 22}), "COMBO",
            16, Palette::dock());
    auto* power = W::element(e, root, "Power", {1, 0}, {-22, 22}, {84, 84}, {1, 0});
    auto* pbg = W::image(power, "disc", dim(Palette::backgroundLight(), 0.95f));
    auto* pb = power->gameObject().addComponent<engine::Button>();
    pb->targetGraphic = pbg;
    pb->onClick.add(actions.power);
    auto* charge = W::element(e, &power->gameObject(), "charge", {0.5f, 0.5f}, {0, 0}, {84, 84});
    hud.powerCharge = W::image(charge, "StickRing", Palette::accent());
    hud.powerCharge->type = UiImage::Type::Filled;
    hud.powerCharge->fillMethod = UiImage::FillMethod::Radial360;
    hud.powerCharge->fillAmount = 0;
    // The charge ring is as large as the button itself, so it has to let presses through to the
    // disc beneath.
    hud.powerCharge->raycastTarget = false;
    auto* bolt = W::element(e, &power->gameObject(), "icon", {0.5f, 0.5f}, {0, 0}, {40, 40});
    W::image(bolt, "icon_bolt", Palette::accent())->raycastTarget = false;
}

// Makes a full-screen dark layer with a centred box and a title, and returns the layer, so
// activating that one object shows or hides everything. Callers fetch "box" and "title" by name to
// add their content, so these names must stay as they are.
engine::GameObject* modal(engine::Engine& e, engine::GameObject* root, const char* name, Vec2 size,
                          const char* title) {
    auto* layer = W::fill(e, root, name);
    layer->gameObject().addComponent<engine::CanvasGroup>();
    W::image(layer, "white", Color{0, 0, 0, 0.6f});  // also keeps the board from the pointer
    auto* box = W::element(e, &layer->gameObject(), "box", {0.5f, 0.5f}, {0, 0}, size);
    W::image(box, "panel", Palette::backgroundLight());
    // The title keeps 20 units free on each side: a box 360 wide gets a title 320 wide.
    auto* t = W::element(e, &box->gameObject(), "title", {0.5f, 1}, {0, -50}, {size.x - 40, 60});
    W::text(t, title, 34, Palette::text(), true);
    layer->gameObject().setActive(false);
    return &layer->gameObject();
}

void buildOverlays(engine::Engine& e, engine::GameObject* root, MatchHud& hud,
                   const MatchHudActions& actions) {
    // The message's holder turns and grows; the text inside it comes and goes.
    auto* chain = W::element(e, root, "ChainMessage", {0.5f, 0.5f}, {0, 250}, {520, 80});
    auto* chainText = W::fill(e, &chain->gameObject(), "text");
    hud.chainMessage = W::text(chainText, "", 54, Palette::accent(), true);
    chainText->gameObject().setActive(false);

    hud.pausePanel = modal(e, root, "PausePanel", {360, 330}, "Paused");
    engine::GameObject* box = hud.pausePanel->findChild("box");
    W::button(e, box, "Resume", {0.5f, 0.5f}, {0, -10}, {260, 70}, "Resume", actions.resume);
    // The quit dialog does not exist yet when this button is made, so the handler looks it up at
    // the click. It captures `root` by value because `hud` refers to a local of `build`, which is
    // gone by then. The pause panel stays active while the question is open.
    W::button(e, box, "Quit", {0.5f, 0.5f}, {0, -100}, {260, 70}, "Quit", [root] {
        if (auto* q = root->findChild("QuitDialog"))
            q->setActive(true);
    });

    hud.quitDialog = modal(e, root, "QuitDialog", {440, 260}, "Do you really want to quit?");
    engine::GameObject* qbox = hud.quitDialog->findChild("box");
    // The question is longer than the usual title, so it gets 26 instead of 34 to suit its width
    // of 400.
    qbox->findChild("title")->getComponent<engine::UiText>()->fontSize = 26;
    W::button(e, qbox, "Yes", {0.5f, 0.5f}, {-100, -60}, {170, 70}, "Yes", actions.quitConfirmed);
    // The pointer is copied into a local so that the handler does not hold a reference to `hud`
    // after `build` has returned.
    engine::GameObject* dialog = hud.quitDialog;
    W::button(e, qbox, "No", {0.5f, 0.5f}, {100, -60}, {170, 70}, "No",
              [dialog] { dialog->setActive(false); });

    auto* flash = W::fill(e, root, "Flash");
    auto* group = flash->gameObject().addComponent<engine::CanvasGroup>();
    // The flash covers the whole screen but starts invisible. Its group and its image both ignore
    // the pointer, so the controls under it still work.
    group->alpha = 0;
    group->blocksRaycasts = false;
    auto* img = W::image(flash, "white", Color::white());
    img->raycastTarget = false;
    // The image is assigned between the two construction calls, so the component already has it
    // when construction ends. Keep the assignment inside this pair.
    e.beginConstruction();
    flash->gameObject().addComponent<Halvo::FlashingScreen>()->thisImage = img;
    e.endConstruction();
    hud.flash = &flash->gameObject();
}

}  // namespace

MatchHud MatchHud::build(engine::Engine& e, const MatchHudActions& actions) {
    MatchHud hud;
    engine::GameObject* root = e.createObject("Hud");
    root->addComponent<engine::Canvas>()->sortingOrder = 100;
    buildTop(e, root, hud, actions);
    buildBottom(e, root, hud, actions);
    buildOverlays(e, root, hud, actions);
    return hud;
}

void MatchHud::showLives(int lives, int total) {
    for (std::size_t i = 0; i < hearts.size(); ++i) {
        // The signed index matters for a negative `lives`: compared as unsigned, it would light
        // every heart instead of none. With 2 lives and a total of 3, two hearts are red and the
        // third grey; a total of 2 hides the third.
        const int n = static_cast<int>(i);
        hearts[i]->gameObject().setActive(total < 0 || n < total);
        Color c = Palette::danger();
        hearts[i]->color = n < lives ? c : Color{0.3f, 0.32f, 0.4f, 0.8f};
    }
}

void MatchHud::showCountdown(float secondsLeft, float totalSeconds) {
    // Rounding up keeps 0:01 on display until the time is really over: 89.2 seconds read 1:30 and
    // 0.4 reads 0:01. Time below zero reads 0:00.
    int s = static_cast<int>(std::ceil(std::max(secondsLeft, 0.0f)));
    countdown->text = fmt::format("{}:{:02}", s / 60, s % 60);
    // Without a total there is no share to show, so the ring is empty and nothing is divided by
    // zero.
    countdownRing->fillAmount = totalSeconds > 0 ? secondsLeft / totalSeconds : 0;
}

}  // namespace halvo::window
