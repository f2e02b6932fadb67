/*
 * Builds the match interface in code as a tree of objects under one canvas root. The root also
 * carries a binder, and the parts that change during play are stored as pointers in the MatchHud
 * which that binder owns. buildMatchHud creates the root and binder first, then runs one builder
 * per region, and these hang their elements under the root and fill their own fields of the shared
 * MatchHud. Clicks travel the other way: the pause button calls the binder and the power button
 * calls the match, both through handles that are tested first.
 */
#include "game/scenes/MatchHudScene.h"

#include "engine/render/Palette.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/feedback/ColourSymbol.h"
#include "game/feedback/FlashingScreen.h"
#include "game/match/GameplayManager.h"
#include "game/match/MatchHudBinder.h"
#include "game/match/bubble.h"
#include "game/shell/DisableObjectInTutorial.h"
#include "game/ui/MatchHudNames.h"
#include "game/ui/Terms.h"
#include "game/ui/Widgets.h"

namespace Halvo {
namespace {

using engine::Color;
using engine::Palette;
using engine::UiImage;
using W = Widgets;
namespace N = MatchHudNames;

// Controls are at least 72 canvas units: 48 density-independent pixels on a phone that shows
// the reference width as 360 of them.
constexpr float kControlSize = 76;
// Shared by the power button's disc and its charge ring, so the two cover the same square.
constexpr float kPowerSize = 84;

// Replaces the alpha instead of multiplying it, so whatever alpha the colour had before is lost.
Color dim(Color c, float a) {
    return {c.r, c.g, c.b, a};
}

// The box hangs from the canvas top by its own top edge and covers 18 to 110 units below it. The
// tempo line belongs to the root, not to the box, and sits below that at 130.
void buildScore(engine::Engine& e, engine::GameObject* root, MatchHud& hud) {
    auto* box = W::element(e, root, N::ScoreBox, {0.5f, 1}, {0, -18}, {210, 92}, {0.5f, 1});
    W::image(box, "panel", dim(Palette::backgroundLight(), 0.9f));
    W::text(W::element(e, &box->gameObject(), "Hud/ScoreLabel", {0.5f, 1}, {0, -18}, {200, 24}),
            Terms::Text("Common/Score"), 18, Palette::dock());
    hud.score = W::text(W::element(e, &box->gameObject(), N::Score, {0.5f, 0}, {0, 30}, {200, 50}),
                        "0", 44, Palette::text(), true);
    // Starts empty, so nothing is drawn here until a tempo text is set through the hud.
    hud.tempo = W::text(W::element(e, root, N::Tempo, {0.5f, 1}, {0, -130}, {220, 30}), "", 22,
                        Palette::accent());
}

void buildLivesAndClock(engine::Engine& e, engine::GameObject* root, MatchHud& hud) {
    // The hearts start at x = 22, 64 and 106, so a width of 36 leaves gaps of 6. They share one
    // object name, so code that needs a certain heart should use its index in hud.hearts, which
    // runs from left to right.
    for (int i = 0; i < 3; ++i) {
        auto* h = W::element(e, root, N::Heart, {0, 1}, {22.0f + 42 * i, -30}, {36, 36}, {0, 1});
        hud.hearts.push_back(W::image(h, "icon_heart", Palette::danger()));
    }
    auto* clock = W::element(e, root, N::Countdown, {0, 1}, {22, -78}, {120, 36}, {0, 1});
    hud.countdown = W::text(clock, "0:00", 26, Palette::text(), true);
    // Keeps the first digit on the hearts' left edge when the text changes length. The ring starts
    // at x = 96, inside the clock's 120 wide rectangle, so the text has 74 units before it reaches
    // the ring.
    hud.countdown->alignment = engine::TextAlign::Left;
    auto* ring = W::element(e, root, N::CountdownRing, {0, 1}, {96, -78}, {34, 34}, {0, 1});
    W::image(ring, "disc", dim(Palette::backgroundLight(), 0.9f));
    // The arc has the size and sprite of the pale disc behind it, so wherever the arc is not
    // filled the disc shows through as the empty part of the ring.
    auto* arc =
        W::element(e, &ring->gameObject(), "Hud/CountdownArc", {0.5f, 0.5f}, {0, 0}, {34, 34});
    hud.countdownRing = W::image(arc, "disc", Palette::accent());
    hud.countdownRing->type = UiImage::Type::Filled;
    hud.countdownRing->fillMethod = UiImage::FillMethod::Radial360;
}

void buildPauseControl(engine::Engine& e, engine::GameObject* root, MatchHudBinder& binder) {
    auto* pause =
        W::element(e, root, N::Pause, {1, 1}, {-14, -18}, {kControlSize, kControlSize}, {1, 1});
    engine::Button* b = W::button(pause, dim(Palette::backgroundLight(), 0.9f));
    // The click holds a handle and tests it, so a click that comes after the binder is gone does
    // nothing.
    engine::Handle<MatchHudBinder> to(&binder);
    b->onClick.add([to] {
        if (to)
            to->SetPaused(true);
    });
    auto* icon =
        W::element(e, &pause->gameObject(), "Hud/PauseIcon", {0.5f, 0.5f}, {0, 0}, {38, 38});
    // The icon lies over the button, so it must not catch the pointer, or a press in the middle
    // would hit the icon instead.
    W::image(icon, "icon_pause", Palette::text())->raycastTarget = false;
}

void buildPreviewAndCombo(engine::Engine& e, engine::GameObject* root, MatchHud& hud) {
    auto* next = W::element(e, root, N::Preview, {0, 0}, {22, 22}, {120, 84}, {0, 0});
    W::image(next, "panel", dim(Palette::backgroundLight(), 0.9f));
    W::text(W::element(e, &next->gameObject(), "Hud/PreviewLabel", {0.5f, 1}, {0, -14}, {110, 22}),
            Terms::Text("match/Next"), 16, Palette::dock());
    auto* disc =
        W::element(e, &next->gameObject(), "Hud/PreviewDisc", {0.5f, 0}, {0, 32}, {44, 44});
    // The first element colour is just a starting value; the stored pointer lets the disc be
    // recoloured later. The palette must hold at least one element colour.
    hud.previewDisc = W::image(disc, "disc", Palette::elements()[0]);
    // With the colour-blind aid, the next element's symbol follows its colour class.
    auto* symbol = W::fill(e, &disc->gameObject(), "Hud/PreviewSymbol", 4);
    W::image(symbol, "", engine::Color::white())->raycastTarget = false;
    // The symbol asks for its colour class through this callback, so it reads the queue as it is
    // at that moment rather than a copy. The empty check has to come first because front() on an
    // empty queue is undefined; -1 then stands for no class.
    symbol->gameObject().addComponent<ColourSymbol>()->source = [] {
        const auto& queue = bubble::draws.nextBubbles;
        return queue.empty() ? -1 : queue.front().colorClass;
    };
    hud.previewNumber = W::text(W::fill(e, &disc->gameObject(), "Hud/PreviewNumber"), "", 26,
                                Palette::text(), true);
    auto* combo = W::element(e, root, N::Combo, {0.5f, 0}, {0, 34}, {220, 20});
    // Sits on the bar itself, so the fill and the label, being its children, disappear with it
    // when it is deactivated.
    combo->gameObject().addComponent<DisableObjectInTutorial>();
    W::image(combo, "panel", dim(Palette::backgroundLight(), 0.9f));
    hud.comboFill =
        W::image(W::fill(e, &combo->gameObject(), "Hud/ComboFill"), "white", Palette::accent());
    // fillAmount has an effect only on a filled image, so the type must be set for the meter to
    // work. No fill method is chosen here, unlike for the two rings, so the image's default
    // applies.
    hud.comboFill->type = UiImage::Type::Filled;
    hud.comboFill->fillAmount = 0;
    W::text(W::element(e, &combo->gameObject(), "Hud/ComboLabel", {0.5f, 1}, {0, 16}, {220, 22}),
            Terms::Text("match/Combo"), 16, Palette::dock());
}

// Stacks a disc, a charge ring and a bolt icon in one control. Only the disc takes the pointer,
// and a click is passed on to the match without looking at how full the ring is.
void buildPowerControl(engine::Engine& e, engine::GameObject* root, MatchHud& hud,
                       GameplayManager& gm) {
    auto* power =
        W::element(e, root, N::Power, {1, 0}, {-22, 22}, {kPowerSize, kPowerSize}, {1, 0});
    auto* bg = W::image(power, "disc", dim(Palette::backgroundLight(), 0.95f));
    auto* b = power->gameObject().addComponent<engine::Button>();
    // The button component is added by hand here, so it has to be told which image is its graphic.
    b->targetGraphic = bg;
    // The tutorial teaches the board first; its match has no power to use.
    power->gameObject().addComponent<DisableObjectInTutorial>();
    engine::Handle<GameplayManager> match(&gm);
    b->onClick.add([match] {
        if (match)
            match->PowerTrigger();
    });
    auto* charge = W::element(e, &power->gameObject(), "Hud/PowerCharge", {0.5f, 0.5f}, {0, 0},
                              {kPowerSize, kPowerSize});
    hud.powerCharge = W::image(charge, "StickRing", Palette::accent());
    hud.powerCharge->type = UiImage::Type::Filled;
    hud.powerCharge->fillMethod = UiImage::FillMethod::Radial360;
    // The ring starts empty and shows nothing until a charge is written through the hud.
    hud.powerCharge->fillAmount = 0;
    hud.powerCharge->raycastTarget = false;
    auto* bolt =
        W::element(e, &power->gameObject(), "Hud/PowerIcon", {0.5f, 0.5f}, {0, 0}, {40, 40});
    W::image(bolt, "icon_bolt", Palette::accent())->raycastTarget = false;
}

// The flash covers the whole canvas, including the pause and power buttons. It starts fully
// transparent, and neither its group nor its image may catch the pointer, or it would swallow
// presses meant for the controls while unseen.
void buildFlash(engine::Engine& e, engine::GameObject* root, MatchHud& hud) {
    auto* flash = W::fill(e, root, N::Flash);
    auto* group = flash->gameObject().addComponent<engine::CanvasGroup>();
    group->alpha = 0;
    group->blocksRaycasts = false;
    auto* img = W::image(flash, "white", Color::white());
    img->raycastTarget = false;
    flash->gameObject().addComponent<FlashingScreen>()->thisImage = img;
    hud.flash = &flash->gameObject();
}

}  // namespace

void buildMatchHud(engine::Engine& e, GameplayManager& gm) {
    engine::GameObject* root = e.createObject(N::Root);
    root->addComponent<engine::Canvas>()->sortingOrder = 100;
    // The binder must be on the root before the builders run: the hud they fill is its member, and
    // buildMatchHudPanels finds the binder by searching the root for it.
    auto* binder = root->addComponent<MatchHudBinder>();
    binder->match = &gm;
    // A reference, not a copy, so the pointers stored by the builders land directly in the binder.
    MatchHud& hud = binder->hud;
    buildScore(e, root, hud);
    buildLivesAndClock(e, root, hud);
    buildPauseControl(e, root, *binder);
    buildPreviewAndCombo(e, root, hud);
    buildPowerControl(e, root, hud, gm);
    buildMatchHudPanels(e, root, hud);
    buildFlash(e, root, hud);
}

}  // namespace Halvo
