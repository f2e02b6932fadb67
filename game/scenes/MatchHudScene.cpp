#include "game/scenes/MatchHudScene.h"

#include "engine/render/Palette.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/feedback/FlashingScreen.h"
#include "game/match/ClickTriggerPower.h"
#include "game/match/GameplayManager.h"
#include "game/match/MatchHudBinder.h"
#include "game/match/Rotator2d.h"
#include "game/shell/DisableObjectInTutorial.h"
#include "game/shell/GameStateObjectEnabler.h"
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

void buildScore(engine::Engine& e, engine::GameObject* root, MatchHud& hud) {
    auto* box = W::element(e, root, N::ScoreBox, {0.5f, 1}, {0, -18}, {210, 92}, {0.5f, 1});
    W::image(box, "panel", dim(Palette::backgroundLight(), 0.9f));
    W::text(W::element(e, &box->gameObject(), "Hud/ScoreLabel", {0.5f, 1}, {0, -18}, {200, 24}),
            Terms::Text("Common/Score"), 18, Palette::dock());
    hud.score = W::text(W::element(e, &box->gameObject(), N::Score, {0.5f, 0}, {0, 30}, {200, 54}),
                        "0", 44, Palette::text(), true);
    hud.tempo = W::text(W::element(e, root, N::Tempo, {0.5f, 1}, {0, -130}, {220, 30}), "", 22,
                        Palette::accent());
}

void buildLivesAndClock(engine::Engine& e, engine::GameObject* root, MatchHud& hud) {
    buildMatchLives(e, root, hud);
    const float y = hud.belowLives;
    auto* clock = W::element(e, root, N::Countdown, {0, 1}, {22, y}, {120, 36}, {0, 1});
    hud.countdown = W::text(clock, "0:00", 26, Palette::text(), true);
    hud.countdown->alignment = engine::TextAlign::Left;
    auto* ring = W::element(e, root, N::CountdownRing, {0, 1}, {96, y}, {34, 34}, {0, 1});
    W::image(ring, "disc", dim(Palette::backgroundLight(), 0.9f));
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
    engine::Handle<MatchHudBinder> to(&binder);
    b->onClick.add([to] {
        if (to)
            to->SetPaused(true);
    });
    auto* icon =
        W::element(e, &pause->gameObject(), "Hud/PauseIcon", {0.5f, 0.5f}, {0, 0}, {38, 38});
    W::image(icon, "icon_pause", Palette::text())->raycastTarget = false;
    // The button pauses a match in play: it steps aside while the pause panel is open and
    // while the match ends.
    auto* enabler = root->addComponent<GameStateObjectEnabler>();
    enabler->ActiveOn = {GameStates::Playing};
    enabler->Objects.emplace_back(&pause->gameObject());
}

void buildPowerControl(engine::Engine& e, engine::GameObject* root, MatchHud& hud,
                       GameplayManager& gm) {
    auto* power =
        W::element(e, root, N::Power, {1, 0}, {-22, 22}, {kPowerSize, kPowerSize}, {1, 0});
    auto* bg = W::image(power, "disc", dim(Palette::backgroundLight(), 0.95f));
    auto* b = power->gameObject().addComponent<engine::Button>();
    b->targetGraphic = bg;
    // The tutorial teaches the board first; its match has no power to use.
    power->gameObject().addComponent<DisableObjectInTutorial>();
    // A tap uses the tap power, a press held past the hold time the hold power.
    auto* trigger = power->gameObject().addComponent<ClickTriggerPower>();
    trigger->receiver = &gm;
    trigger->control = [h = engine::Handle<engine::Button>(b)] {
        return h && h->isActiveAndEnabled() && h->pressed();
    };
    hud.power = &power->gameObject();
    auto* charge = W::element(e, &power->gameObject(), "Hud/PowerCharge", {0.5f, 0.5f}, {0, 0},
                              {kPowerSize, kPowerSize});
    hud.powerCharge = W::image(charge, "StickRing", Palette::accent());
    hud.powerCharge->type = UiImage::Type::Filled;
    hud.powerCharge->fillMethod = UiImage::FillMethod::Radial360;
    hud.powerCharge->fillAmount = 0;
    hud.powerCharge->raycastTarget = false;
    auto* bolt =
        W::element(e, &power->gameObject(), "Hud/PowerIcon", {0.5f, 0.5f}, {0, 0}, {40, 40});
    W::image(bolt, "icon_bolt", Palette::accent())->raycastTarget = false;
}

// Presses on the pause and power controls are theirs: they neither turn the dock nor stop
// its spin.
void markControls(engine::Engine& e, GameplayManager& gm) {
    Rotator2d* control = gm.rotator2d.get();
    if (!control)
        return;
    control->interfaceObjectAt = [&e](engine::Vec2 screen) -> const engine::GameObject* {
        return engine::Canvas::interfaceObjectAt(e, screen);
    };
    for (const char* name : {N::Pause, N::Power, "PowerControl"}) {
        if (engine::GameObject* o = e.find(name))
            control->IgnoreTouchOn.push_back(o);
    }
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
    auto* binder = root->addComponent<MatchHudBinder>();
    binder->match = &gm;
    MatchHud& hud = binder->hud;
    buildScore(e, root, hud);
    buildLivesAndClock(e, root, hud);
    buildPauseControl(e, root, *binder);
    buildMatchPreview(e, root, gm);
    buildMatchCombo(e, root, gm);
    buildPowerControl(e, root, hud, gm);
    buildMatchHints(e, root, gm);
    markControls(e, gm);
    buildMatchHudPanels(e, root, hud);
    buildFlash(e, root, hud);
}

}  // namespace Halvo
