/*
 * Runs a small match that plays by itself. Each update advances the countdown, the tempo and the
 * spawn timer, launches an element when one is due and moves the flyers toward the dock. A flyer
 * that touches goes through stick, which scores its group, takes a life or leaves it in place.
 * Destroyed elements leave the board at the next update's prune. A time scale of 0 or the end of
 * the match stops the update right after that prune, and the restart comes from reloading the
 * scene.
 */
#include "app/window/DemoMatch.h"

#include <fmt/format.h>
#include <cmath>

#include "engine/render/Palette.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/feedback/CameraShake.h"
#include "game/feedback/FlashingScreen.h"
#include "game/feedback/VisualIntensityManager.h"
#include "game/match/GGmessage.h"
#include "game/match/ScoreFloating.h"
#include "game/match/SoundBpm.h"
#include "game/services/GameServices.h"

namespace halvo::window {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Palette;
using engine::Vec2;
using engine::Vec3;

constexpr int kColours = 4;
constexpr float kSafeRadius = 3.0f;

Color elementColour(int c) {
    return Palette::elements()[static_cast<std::size_t>(c)];
}

GameObject* makeElement(engine::Engine& e, int colour, int number, Vec2 at) {
    GameObject* o = e.createObject("bubble");
    o->transform().setPosition(Vec3{at, -1});
    Color c = elementColour(colour);
    float d = 2 * DemoBoard::kElementRadius;
    o->addComponent<engine::SpriteRenderer>("disc", c, 2)->size = {d, d};
    // The stick method finds this child by its name and uses the result unchecked, so the two
    // names have to match.
    GameObject* ring = e.createObject("ring", o);
    ring->addComponent<engine::SpriteRenderer>("StickRing", Palette::text(), 3)->size = {d * 1.1f,
                                                                                         d * 1.1f};
    ring->setActive(false);
    auto* t =
        e.createObject("number", o)->addComponent<engine::TextMesh>(std::to_string(number), 0.34f);
    t->bold = true;
    t->color = Palette::text();
    t->outlineWidth = 0.03f;
    t->outlineColor = Palette::textOutline();
    t->sortingOrder = 4;
    auto* trail = e.createObject("trail", o)->addComponent<engine::ParticleEmitter>();
    trail->startColor = Color{c.r, c.g, c.b, 0.7f};
    trail->endColor = Color{c.r, c.g, c.b, 0};
    trail->startSize = 0.35f;
    trail->startSpeed = 0.1f;
    trail->emissionRate = 40;
    trail->sortingOrder = 1;
    o->addComponent<DemoElement>(colour, number);
    return o;
}

}  // namespace

void DemoMatch::start() {
    // Writes to the preview at once, so hud has to be filled before start runs.
    drawNext();
    hud.showLives(lives_);
    if (beat) {
        beat->Bpm(bpm_);
        beat->Play(true);
    }
}

void DemoMatch::drawNext() {
    nextColour_ = engine().random().range(0, kColours);
    nextNumber_ = engine().random().range(1, 6);
    hud.previewDisc->color = elementColour(nextColour_);
    hud.previewNumber->text = std::to_string(nextNumber_);
}

void DemoMatch::launch() {
    float angle = engine().random().range(0.0f, 360.0f);
    // Uses the colour and number the preview has been showing; the next pair is drawn only
    // afterwards, so the preview stays truthful.
    flying_.emplace_back(
        makeElement(engine(), nextColour_, nextNumber_, Vec2{5.2f, 0}.rotated(angle)));
    drawNext();
}

void DemoMatch::fly(float dt) {
    Vec2 centre = dock->transform().position().xy();
    for (auto& h : flying_) {
        GameObject* o = h.get();
        if (!o)
            continue;
        Vec2 p = o->transform().position().xy();
        o->transform().translate(Vec3{(centre - p).normalized() * (3.2f * dt)});
        if (board_.touches(o->transform().position().xy(), centre)) {
            // Emptied here and erased after the loop, so the list does not change size while it is
            // being walked.
            h = nullptr;
            stick(o);
        }
    }
    std::erase_if(flying_, [](const auto& h) { return !h; });
}

void DemoMatch::stick(GameObject* o) {
    // As a child of the dock, the element turns with it from now on.
    o->setParent(dock.get());
    o->getComponent<DemoElement>()->docked = true;
    if (auto* trail = o->getComponentInChildren<engine::ParticleEmitter>())
        trail->stop();
    o->findChild("ring")->setActive(true);
    board_.add(o);
    std::vector<GameObject*> group = board_.groupOf(o);
    int sum = 0;
    for (GameObject* g : group)
        sum += g->getComponent<DemoElement>()->number;
    // Removal is checked before distance, so an element that completes a group costs no life
    // however far out it landed. A 3 joining a linked 5 of its colour makes 8 and clears both.
    if (sum >= kMatchValue) {
        removeGroup(group, sum);
    } else if ((o->transform().position().xy() - dock->transform().position().xy()).length() >
               kSafeRadius) {
        loseLife(o);
    }
}

void DemoMatch::removeGroup(const std::vector<GameObject*>& group, int sum) {
    double now = engine().clock().time();
    // Removals less than 4 seconds apart raise the rank, and a longer gap resets it to 0. The
    // first removal gives 10 points per unit of number; one 2 seconds later has rank 1 and gives
    // 20, so a 3 scores 60. The starting time of -100 keeps the first removal from counting as a
    // chain.
    chainRank_ = now - lastRemoval_ < 4 ? chainRank_ + 1 : 0;
    lastRemoval_ = now;
    int each = 10 * (1 + chainRank_);
    int total = 0;
    float pitch = 1;
    for (GameObject* g : group) {
        int pts = g->getComponent<DemoElement>()->number * each;
        total += pts;
        if (auto* s = Halvo::ScoreFloating::createScore(engine(), floatingScore,
                                                        g->transform().position(), pts, false, true,
                                                        Palette::accent(), pitch, 1)) {
            s->runAnimation();
        }
        pitch += 0.1f;
        engine().destroy(g);
    }
    if (auto* s = Halvo::ScoreFloating::createScore(engine(), floatingScore,
                                                    group.front()->transform().position(), total,
                                                    true, true, Palette::accent(), pitch, 1.2f)) {
        s->runAnimation();
    }
    score_ += total;
    hud.score->text = std::to_string(score_);
    // The combo drains by 0.08 a second in update, so one removal's 0.34 lasts about 4 seconds.
    // Power does not drain: four removals fill it.
    combo_ = std::min(1.0f, combo_ + 0.34f);
    power_ = std::min(1.0f, power_ + 0.25f);
    if (chain)
        chain->SetRank(Palette::accent(), chainRank_, std::nullopt);
    (void)sum;
}

void DemoMatch::loseLife(GameObject* o) {
    engine().destroy(o);
    lives_ -= 1;
    hud.showLives(lives_);
    Halvo::matchServiceRefs().audio->playEffect("Hurt");
    Halvo::CameraShake::Shake(0.4f, 0.12f);
    if (lives_ <= 0)
        endMatch();
}

void DemoMatch::endMatch() {
    // The last life and the countdown can run out in the same update, as fly comes before the time
    // check. Without this guard the sound, flash and reload would happen twice.
    if (over_)
        return;
    over_ = true;
    if (beat)
        beat->Play(false);
    // Lives left over mean that the clock ended the match, which counts as a win.
    Halvo::matchServiceRefs().audio->playEffect(lives_ > 0 ? "Win" : "Lose");
    if (Halvo::FlashingScreen::instance)
        Halvo::FlashingScreen::instance->Flash(0.6f, 2);
    invoke(1.5f, [this] { engine().loadScene(engine().currentScene()); });
}

void DemoMatch::pause(bool on) {
    // With time at 0, update returns early on a zero step and DemoDock ignores the pointer.
    engine().clock().setTimeScale(on ? 0 : 1);
    hud.pausePanel->setActive(on);
    if (!on)
        hud.quitDialog->setActive(false);
}

void DemoMatch::usePower() {
    if (power_ < 1 || over_)
        return;
    power_ = 0;
    // Clears the stuck elements without scoring them or touching the combo; those still flying
    // carry on.
    for (const auto& h : board_.elements()) {
        if (h)
            engine().destroy(h.get());
    }
    if (Halvo::FlashingScreen::instance)
        Halvo::FlashingScreen::instance->Flash(0.3f, 1, Palette::accent());
}

void DemoMatch::update() {
    float dt = engine().clock().deltaTime();
    board_.prune();
    if (over_ || dt <= 0)
        return;
    secondsLeft_ = std::max(0.0f, secondsLeft_ - dt);
    hud.showCountdown(secondsLeft_, kMatchSeconds);
    // The tempo gains one beat a minute every 10 seconds: 90 at the start, 94 after 45 seconds.
    int bpm = 90 + static_cast<int>(engine().clock().timeSinceSceneLoad() / 10);
    if (bpm != bpm_ && beat)
        beat->Bpm(bpm);
    bpm_ = bpm;
    hud.tempo->text = fmt::format("<b>{}</b> BPM", bpm_);
    spawnIn_ -= dt;
    if (spawnIn_ <= 0) {
        // Adding the interval instead of setting it carries the overshoot along, so launches keep
        // to the beat. At 90 BPM a timer at -0.01 becomes about 0.657, not 0.667.
        spawnIn_ += 60.0f / static_cast<float>(bpm_);
        launch();
    }
    fly(dt);
    combo_ = std::max(0.0f, combo_ - dt * 0.08f);
    if (comboIntensity)
        comboIntensity->visualIntensity(combo_);
    if (touchIntensity)
        touchIntensity->CurrentValue(dock->getComponent<DemoDock>()->touched() ? 1.0f : 0.0f);
    hud.powerCharge->fillAmount = power_;
    if (secondsLeft_ <= 0)
        endMatch();
}

}  // namespace halvo::window
