// The match's mood: glows that follow the match's intensities, the dock's touch mark, the
// finger marker and the last-life warning.
#include <algorithm>

#include "engine/render/Palette.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "game/feedback/ExpandAndFade.h"
#include "game/feedback/LastLifeWarning.h"
#include "game/feedback/VisualIntensityControllers.h"
#include "game/feedback/VisualIntensityManager.h"
#include "game/feedback/spriteColorPulse.h"
#include "game/match/GameplayManager.h"
#include "game/match/Parameters.h"
#include "game/match/Rotator2d.h"
#include "game/match/TouchOnScreenSprite.h"
#include "game/scenes/GameplayScene.h"

namespace Halvo {
namespace {

using engine::Color;
using engine::Palette;

Color clear(Color c) {
    return {c.r, c.g, c.b, 0};
}

Color faded(Color c, float a) {
    return {c.r, c.g, c.b, a};
}

engine::SpriteRenderer* glow(engine::Engine& e, const char* name, const char* sprite, float size,
                             Color color, int order) {
    engine::GameObject* o = e.createObject(name);
    auto* r = o->addComponent<engine::SpriteRenderer>(sprite, color, order);
    r->size = {size, size};
    return r;
}

template <typename Controller>
Controller* listen(engine::Component& on, VisualIntensityManager* manager) {
    auto* c = on.gameObject().addComponent<Controller>();
    c->thisManager = manager;
    return c;
}

// Behind the board: a glow that warms as lives are lost, one that brightens as the score nears
// the goal, a ring that lights while the dock is touched, and sparks that quicken with the
// combo.
void buildIntensityGlows(engine::Engine& e, GameplayManager& gm) {
    auto* life = glow(e, "LifeGlow", "halo", 9, clear(Palette::danger()), -3);
    auto* toLife = listen<SpriteColorVisualIntensity>(*life, gm.lifeVisualIntensityManager.get());
    toLife->colorAt0 = clear(Palette::danger());
    toLife->colorAt1 = faded(Palette::danger(), 0.35f);

    auto* goal = glow(e, "CompletionGlow", "halo", 5.2f, clear(Palette::accent()), -2);
    auto* toGoal = listen<SpriteColorVisualIntensity>(*goal, gm.completionVisualIntensity.get());
    toGoal->colorAt0 = clear(Palette::accent());
    toGoal->colorAt1 = faded(Palette::accent(), 0.4f);

    auto* touch = glow(e, "TouchGlow", "StickRing", 2.6f, clear(Palette::text()), -1);
    auto* toTouch = listen<SpriteColorVisualIntensity>(*touch, gm.touchVisualIntensity.get());
    toTouch->colorAt0 = clear(Palette::text());
    toTouch->colorAt1 = faded(Palette::text(), 0.3f);
    toTouch->smoothDuration = 0.15f;

    engine::GameObject* sparks = e.createObject("ComboStarfield");
    auto* emitter = sparks->addComponent<engine::ParticleEmitter>();
    emitter->startColor = faded(Palette::accent(), 0.35f);
    emitter->endColor = clear(Palette::accent());
    emitter->startSize = 0.08f;
    emitter->sortingOrder = -4;
    auto* toCombo =
        listen<StarfieldVisualIntensity>(*emitter, gm.comboVisualIntensityManager.get());
    toCombo->thisParticleSystem = emitter;
    // Slow, sparse and short-lived at rest: the combo brings them out.
    toCombo->EmissionRateAt0 = 4;
    toCombo->EmissionRateAt1 = 60;
    toCombo->StartSpeedAt0 = 0.5f;
    toCombo->StartSpeedAt1 = 3;
    toCombo->StartLifeTimeAt0 = 1.5f;
    toCombo->StartLifeTimeAt1 = 3;
    toCombo->setIntensity(0, 0);
}

// The play zone's edge pulses red while the last life is at stake.
void buildLastLifeWarning(engine::Engine& e, GameplayManager& gm) {
    const int lives = Parameters::Common().livesAtStart.value();
    engine::GameObject* holder = e.createObject("LastLifeWarning");
    engine::GameObject* ring = e.createObject("LastLifeRing", holder);
    auto* edge = ring->addComponent<engine::SpriteRenderer>("StickRing",
                                                            faded(Palette::danger(), 0.25f), -1);
    edge->size = {8.2f, 8.2f};
    auto* pulse = ring->addComponent<spriteColorPulse>();
    pulse->colorPulse = faded(Palette::danger(), 0.8f);
    pulse->duration = 0.6f;
    pulse->setEnabled(false);
    ring->setActive(false);
    auto* warning = holder->addComponent<LastLifeWarning>();
    warning->thisManager = gm.lifeVisualIntensityManager;
    // A match of one life has no last life to warn of: it is the only one.
    warning->lastLifeAt = lives > 1 ? 1 - 1.0f / static_cast<float>(lives) : 2;
    warning->pulse = pulse;
    warning->shown = ring;
    warning->smoothOverTime = false;
}

// The mark at the touched angle of the dock, in the drag scheme: it grows and fades at each
// touch.
void buildTouchMark(engine::Engine& e, GameplayManager& gm) {
    engine::GameObject* mark = e.createObject("TouchMark");
    engine::GameObject* dot = e.createObject("TouchMarkSprite", mark);
    dot->transform().setLocalPosition({0, 1.35f, 0});
    auto* sprite = dot->addComponent<engine::SpriteRenderer>("disc", Palette::text(), 7);
    sprite->size = {0.3f, 0.3f};
    auto* ping = mark->addComponent<ExpandAndFade>();
    ping->transformToScale = &dot->transform();
    ping->sprite = sprite;
    ping->scaleFactor = 3;
    ping->durationInSeconds = 0.4f;
    ping->setInactiveAfterAnimation = true;
    mark->setActive(false);
    Rotator2d* control = gm.rotator2d.get();
    if (!control)
        return;
    control->touchMark = mark;
    control->touchMarkExpandAndFadeScript = [h = engine::Handle<ExpandAndFade>(ping)] {
        if (h)
            h->Play();
    };
}

// A soft spot under the finger while it is down. A desktop player keeps the system pointer.
void buildFingerMarker(engine::Engine& e) {
    engine::GameObject* marker = e.createObject("TouchOnScreenSprite");
    auto* sprite =
        marker->addComponent<engine::SpriteRenderer>("halo", faded(Palette::text(), 0.35f), 8);
    sprite->size = {0.9f, 0.9f};
    sprite->setEnabled(false);
    auto* finger = marker->addComponent<TouchOnScreenSprite>();
    finger->hideCursor = false;
    finger->visibilityChanged.add([h = engine::Handle<engine::SpriteRenderer>(sprite)](bool on) {
        if (h)
            h->setEnabled(on);
    });
}

}  // namespace

void buildMatchFeel(engine::Engine& e, GameplayManager& gm) {
    buildIntensityGlows(e, gm);
    buildLastLifeWarning(e, gm);
    buildTouchMark(e, gm);
    buildFingerMarker(e);
}

}  // namespace Halvo
