/*
 * Creates the components that surround a running match and joins them to the controller through
 * the callbacks in its MatchPartners. The helpers add objects and store lambdas in the partners,
 * so the controller reaches tempo, combo, preview, rotator control, beat and messages without
 * holding those components. A lambda that reaches a component keeps a handle and tests it at every
 * call, which makes a call after the component's end harmless. The powers work the other way
 * round: they act on the match through the controller, the tempo generator and a small adapter
 * over the list of flying elements.
 */
#include "game/scenes/GameplayControls.h"

#include <memory>

#include "engine/physics/CircleCollider2D.h"
#include "engine/scene/Engine.h"
#include "game/common/TextField.h"
#include "game/match/AttackerQueue.h"
#include "game/match/ClickTriggerPower.h"
#include "game/match/ComboManager.h"
#include "game/match/FrequencyManager.h"
#include "game/match/GGmessage.h"
#include "game/match/GameplayManager.h"
#include "game/match/MatchPowers.h"
#include "game/match/PreviewNextBubble.h"
#include "game/match/Rotator2d.h"
#include "game/match/ScoreFloating.h"
#include "game/match/SoundBpm.h"
#include "game/match/TouchOnScreenSprite.h"
#include "game/match/bubble.h"

namespace Halvo {
namespace {

// The flying elements as the tap powers see them: the oldest living one first.
class FlyingElements : public AttackerQueue {
public:
    explicit FlyingElements(GameplayManager& gm) : gm_(gm) {}
    bool hasAttacker() const override { return oldest() != nullptr; }
    // Calls Attack again on the element in flight, with the match's aim point and the new speed;
    // nothing happens when none is flying. The target is read from the controller at each call, so
    // a later change of aim point is followed.
    void accelerateOldest(float speed) override {
        if (bubble* b = oldest())
            b->Attack(gm_.attackerTarget.get(), speed);
    }
    void removeOldest() override {
        if (bubble* b = oldest())
            b->safeRemove();
    }

private:
    // The first entry that is set and alive wins, so the result is the oldest only while the
    // shared list stays in launch order. For {null, dead, A, B} it is A. Nothing is cached: each
    // call sees the list as it is then.
    static bubble* oldest() {
        for (bubble* b : bubble::attackingBubbles) {
            if (b && b->alive())
                return b;
        }
        return nullptr;
    }
    GameplayManager& gm_;
};

// Owns the powers for as long as the match scene lives.
class PowersHolder : public engine::Component {
public:
    PowersHolder(GameplayManager& gm, FrequencyManager* tempo)
        : queue_(gm), powers_(gm, tempo, &queue_) {}
    MatchPowers& powers() { return powers_; }

private:
    // Declared before powers_, which receives its address: members are built in this order and
    // destroyed in reverse, so the queue outlives the powers that point to it.
    FlyingElements queue_;
    MatchPowers powers_;
};

// Each lambda copies the handle and has a neutral answer for a missing generator: 0 beats a
// minute, a speed factor of 1, no tick frame, subscription id 0. The setters then do nothing.
void bindTempo(MatchPartners& p, FrequencyManager* f) {
    engine::Handle<FrequencyManager> h = f;
    p.currentBpm = [h] { return h ? h->CurrentBpm() : 0; };
    p.setCurrentBpm = [h](int bpm) {
        if (h)
            h->CurrentBpm(bpm);
    };
    p.speedFactor = [h] { return h ? h->speedFactor : 1.0f; };
    p.tickStart = [h] {
        if (h)
            h->TickStart();
    };
    p.setRandomFrequency = [h](bool on) {
        if (h)
            h->randomFrequency = on;
    };
    p.setRaise = [h](float period, float factor) {
        if (h) {
            h->alterFrequencyPeriod = period;
            h->alterFrequencyFactor = factor;
        }
    };
    p.isItTickFrame = [h] { return h && h->IsItTickFrame(); };
    p.checkTemporaryBoostCondition = [h](bool start, bool stop) {
        if (h)
            h->checkTemporaryBoostCondition(start, stop);
    };
    p.onBpmChange = [h](std::function<void()> fn) -> engine::SubscriptionId {
        return h ? h->onBpmChangeDelegate.add(std::move(fn)) : 0;
    };
    p.offBpmChange = [h](engine::SubscriptionId id) {
        if (h)
            h->onBpmChangeDelegate.remove(id);
    };
}

void buildCombo(engine::Engine& e, MatchPartners& p) {
    engine::GameObject* root = e.createObject("ComboManager");
    engine::GameObject* visuals = e.createObject("comboVisuals", root);
    auto* text = e.createObject("comboText", visuals)->addComponent<TextField>();
    auto* combo = root->addComponent<ComboManager>();
    combo->comboVisuals = visuals;
    combo->comboText = text;
    engine::Handle<ComboManager> h = combo;
    // Without a combo meter the raw score passes through unchanged: 50 stays 50.
    p.comboScore = [h](int raw) { return h ? h->getScore(raw) : raw; };
    p.comboIncrease = [h](float f) {
        if (h)
            h->increaseByLevelFraction(f);
    };
    p.comboLevel = [h] { return h ? h->InternalLevel() : 0.0f; };
}

void buildPreview(engine::Engine& e, MatchPartners& p) {
    engine::GameObject* root = e.createObject("PreviewNextBubble");
    engine::GameObject* container = e.createObject("bubblesContainer", root);
    auto* preview = root->addComponent<PreviewNextBubble>();
    preview->bubblesContainer = container;
    preview->bubblePreview = {
        "previewEntry", [](engine::GameObject& entry) {
            entry.engine().createObject("Text", &entry)->addComponent<TextField>();
            entry.engine().createObject("Image", &entry);
        }};
    // Reads the shared draw queue at call time, not a copy, so a refresh shows the queue as it
    // stands. With two elements queued, indices 0 and 1 give a colour and a value, while 2 and -1
    // give nullopt.
    preview->nextSpecAt = [](int i) -> std::optional<PreviewNextBubble::Spec> {
        const auto& queue = bubble::draws.nextBubbles;
        if (i < 0 || i >= static_cast<int>(queue.size()))
            return std::nullopt;
        const BubbleSpecs& s = queue[static_cast<std::size_t>(i)];
        return PreviewNextBubble::Spec{s.color, s.innerValue};
    };
    engine::Handle<PreviewNextBubble> h = preview;
    p.previewPopulate = [h](int quantity) {
        if (h) {
            // Set before Populate, which takes no argument and so cannot be told the new quantity
            // any other way here.
            h->bubbleQuantity = quantity;
            h->Populate();
        }
    };
    p.previewHide = [h] {
        if (h)
            h->gameObject().setActive(false);
    };
    p.previewRefresh = [h] {
        if (h)
            h->Refresh();
    };
}

// Needs the board to exist already: without a rotator object it returns early and
// setRotatorControl keeps whatever it held before.
void buildRotator(GameplayManager& gm, MatchPartners& p) {
    if (!gm.Rotator)
        return;
    engine::Handle<Rotator2d> h = gm.Rotator->addComponent<Rotator2d>();
    p.setRotatorControl = [h](bool on) {
        // Switches the component alone, not its object, so the board stays in the scene while it
        // ignores the player.
        if (h)
            h->setEnabled(on);
    };
}

Rotator2d* rotatorOf(GameplayManager& gm) {
    return gm.Rotator ? gm.Rotator->getComponent<Rotator2d>() : nullptr;
}

void buildPowers(engine::Engine& e, GameplayManager& gm, FrequencyManager* tempo) {
    auto* holder = e.createObject("Powers")->addComponent<PowersHolder>(gm, tempo);
    // The power control: a round button low on the screen.
    engine::GameObject* control = e.createObject("PowerControl");
    // At unit scale, a centre at y = -4.2 and a radius of 0.6 make the control span y from -4.8 to
    // -3.6.
    control->transform().setPosition({0, -4.2f, 0});
    auto* area = control->addComponent<engine::CircleCollider2D>();
    area->setRadius(0.6f);
    area->setTrigger(true);
    // A plain pointer into the holder, which sits on another object: the holder has to live as
    // long as this control can be pressed.
    control->addComponent<ClickTriggerPower>()->receiver = &holder->powers();
    // Finds a component only once buildRotator has run; before that the control would silently
    // stay off the rotator's ignore list.
    if (Rotator2d* r = rotatorOf(gm))
        r->IgnoreTouchOn.push_back(control);
}

// Both labels are made under the new root, and the engine is reached through that root, so the
// recipe captures nothing and can serve any number of scores.
engine::Template floatingScoreTemplate() {
    return {"scoreFloating", [](engine::GameObject& root) {
                auto* s = root.addComponent<ScoreFloating>();
                s->mainText = root.engine().createObject("Text", &root)->addComponent<TextField>();
                s->shadowText =
                    root.engine().createObject("Shadow", &root)->addComponent<TextField>();
            }};
}

void buildFeedback(engine::Engine& e, MatchPartners& p) {
    auto* beatObject = e.createObject("beatSound");
    engine::Handle<SoundBpm> beat = beatObject->addComponent<SoundBpm>();
    // A gentler slope than the component's own keeps the beat's pitch above 0 at every tempo
    // (0.11 at one beat a minute, 1 at 90): a sound source refuses a pitch of 0 or less.
    beat->pitchAlterationPerBpm = 0.01f;
    p.beatFollow = [beat](int bpm) {
        if (beat) {
            beat->Bpm(bpm);
            beat->Play(true);
        }
    };
    engine::GameObject* bpmObject = e.createObject("bpmText");
    engine::Handle<TextField> bpmText = bpmObject->addComponent<TextField>();
    p.setBpmText = [bpmText](const std::string& t) {
        if (bpmText)
            bpmText->setText(t);
    };
    engine::GameObject* messageObject = e.createObject("ggMessage");
    auto* messageText = messageObject->addComponent<TextField>();
    engine::Handle<GGmessage> message = messageObject->addComponent<GGmessage>();
    message->text = messageText;
    // Switched off only after its text is joined, so the message starts out hidden with its field
    // in place.
    messageObject->setActive(false);
    p.showChainMessage = [message](engine::Color c, int rank, const std::string& text) {
        if (message)
            message->SetRank(c, rank, text);
    };
    p.hideChainMessage = [message] {
        if (message)
            message->HideText();
    };
    engine::Engine* engine = &e;
    // The template is built once and kept inside the callback for every later score. The engine is
    // held by plain pointer, so the callback must not run after the engine is gone. A null result
    // from createScore just means no animation.
    p.showFloatingScore = [engine, t = floatingScoreTemplate()](const FloatingScoreRequest& r) {
        if (auto* s =
                ScoreFloating::createScore(*engine, t, r.position, r.score, r.crit, r.isSigned,
                                           r.critColor, r.pitchModifier, r.initialSizeFactor))
            s->runAnimation();
    };
    e.createObject("TouchOnScreenSprite")->addComponent<TouchOnScreenSprite>();
}

}  // namespace

// The tempo generator comes first because the powers are given a pointer to it, and buildRotator
// precedes buildPowers, which looks for the component it adds.
void buildGameplayControls(engine::Engine& e, GameplayManager& gm) {
    e.beginConstruction();
    auto* tempo = e.createObject("FrequencyManager")->addComponent<FrequencyManager>();
    bindTempo(gm.partners, tempo);
    buildCombo(e, gm.partners);
    buildPreview(e, gm.partners);
    buildRotator(gm, gm.partners);
    buildPowers(e, gm, tempo);
    buildFeedback(e, gm.partners);
    e.endConstruction();
}

}  // namespace Halvo
