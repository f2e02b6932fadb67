#include "game/match/bubble.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Engine.h"
#include "game/match/BubbleLink.h"
#include "game/match/GameplayManager.h"
#include "game/match/Parameters.h"

namespace Halvo {

void bubble::ResetStatics() {
    livingBubbles.clear();
    attackingBubbles.clear();
    draws = BubbleDrawState{};  // a new match starts a new colour run too
    attackGlobalFrame = 0;      // frame numbers start again with the new match's engine
    BubbleLink::Links.clear();
}

void bubble::AttackGlobal() {
    if (auto* e = engine::Engine::current())
        attackGlobalFrame = e->clock().frameCount();
}

bool bubble::alive() const {
    // An object marked for destruction counts as dead even while its token is still alive.
    return lifeToken().alive() && !gameObject().markedForDestroy();
}

engine::Color bubble::Color() const {
    if (colorClass >= 0 && colorClass < static_cast<int>(colorChoice.size()))
        return colorChoice[static_cast<std::size_t>(colorClass)];
    return {};
}

void bubble::findParts() {
    auto child = [this](const char* name) -> engine::GameObject* {
        return gameObject().findChild(name);
    };
    // A ring that is already set is kept; the lookup by name fills the empty ones.
    if (!stickRing)
        stickRing = child("StickRing");
    if (!matchRing)
        matchRing = child("MatchRing");
    if (!dangerRing)
        dangerRing = child("DangerRing");
    ringStateToObject = {{BubbleRingState::Stick, stickRing},
                         {BubbleRingState::Match, matchRing},
                         {BubbleRingState::Danger, dangerRing}};
    if (dangerRing)
        colorPulse = dangerRing->getComponent<PulseLook>();
}

void bubble::awake() {
    gameplayManager = GameplayManager::instance;
    const auto& p = Parameters::I();
    maxColorClass = std::min(static_cast<int>(colorChoice.size()) - 1, p.numberOfColors - 1);
    id = bubbleIdAutoIncrement++;
    groupId = id;
    innerValueOriginal = innerValue;
    rigidBody = gameObject().getComponent<engine::Rigidbody2D>();
    if (!dock)
        dock = engine().find("Dock");
    findParts();
    timerDuration = p.dangerTimerDuration;
    // Staying in a trigger area matters only while the danger countdown runs.
    setHookWanted(FrequentHook::TriggerStay, timerActive);
    livingBubbles[id] = this;
    attackingBubbles.push_back(this);
}

void bubble::start() {
    auto pos = transform().position();
    // A different offset for each id keeps overlapping elements from sharing one depth: id 250
    // moves by -0.025.
    pos.z += -0.0001f * static_cast<float>(id);
    transform().setPosition(pos);
    if (bubbleText)
        bubbleText->gameObject().setActive(Parameters::I().IsBubbleValueDisplayed);
    // Counts the attacks called so far as handled, so a new element answers just the later ones.
    attackBubbleAtFrame = attackGlobalFrame;
}

void bubble::update() {
    updateDelegate.invoke();
    const auto frame = engine().clock().frameCount();
    if (checkStaticAtFrame == frame)
        CheckAndSetRigidBodyType(true);
    // Sends an element that is dynamic, not already attacking and has at most two links; storing
    // the mark afterwards gives one attack per stamp.
    if (attackBubbleAtFrame < attackGlobalFrame && rigidBody && rigidBody->isDynamic() &&
        attackingState != BubbleAttackingState::Attacking && links.size() <= 2) {
        Attack(dock.get(), collapseSpeed);
        attackBubbleAtFrame = attackGlobalFrame;
    }
}

void bubble::onDestroy() {
    livingBubbles.erase(id);
    leaveAttackingList();
    if (auto* gm = gameplayManager.get())
        gm->failingBubbles.erase(id);
    updateDelegate.clear();
}

void bubble::leaveAttackingList() {
    auto& list = attackingBubbles;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

int bubble::getRandom(int min, int max) const {
    auto* gm = gameplayManager.get();
    // Seeded draws repeat only while the calls come in the same order, so adding or moving a draw
    // changes the ones after it.
    if (gm && gm->usesSeededDraws())
        return gm->randomBubbleGenerator.range(min, max);
    return engine().random().range(min, max);
}

float bubble::getRandom(float min, float max) const {
    auto* gm = gameplayManager.get();
    if (gm && gm->usesSeededDraws())
        return gm->randomBubbleGenerator.range(min, max);
    return engine().random().range(min, max);
}

BubbleSpecs bubble::pullNextBubbleSpecs() {
    const auto& p = Parameters::I();
    auto* gm = gameplayManager.get();
    const int bpm = gm ? gm->currentBpm() : p.initialSpeedAsBpm;
    BubbleDrawRules rules;
    rules.maxColorClass = maxColorClass;
    rules.zeroValueProbability =
        zeroValueProbability(p.IsBubbleValueDisplayed, p.bubbleWithValueZeroProbabilty,
                             p.reduceZeroValueOverSpeed, p.initialSpeedAsBpm, bpm);
    rules.minValue = p.bubbleInnerMinValue;
    rules.maxValue = p.bubbleInnerMaxValue;
    rules.colorChoice = &colorChoice;
    BubbleRandom random{[this](int a, int b) { return getRandom(a, b); },
                        [this](float a, float b) { return getRandom(a, b); }};
    return pullNextSpecs(draws, rules, random);
}

void bubble::Randommize() {
    const auto& p = Parameters::I();
    const BubbleSpecs specs = pullNextBubbleSpecs();
    colorClass = specs.colorClass;
    auto tint = [&](const engine::Handle<engine::GameObject>& o) {
        if (o)
            if (auto* look = o->getComponent<SpriteLook>())
                look->setColor(specs.color);
    };
    tint(mainSprite);
    tint(particleTrail);
    tint(matchRing);
    innerValue = innerValueOriginal = specs.innerValue;
    if (p.IsBubbleValueDisplayed && bubbleText)
        bubbleText->setText(fmt::format("+{}", specs.innerValue));
    const engine::Vec3 s = transform().localScale();
    const float r = getRandom(-p.BubbleSizeVariationFactor, p.BubbleSizeVariationFactor);
    transform().setLocalScale(s * p.bubbleBaseSizeFactor + s * r);
}

void bubble::Attack(engine::GameObject* target, float speed) {
    if (!alive() || !target)
        return;
    const auto frame = engine().clock().frameCount();
    auto* body = rigidBody.get();
    // One push per frame; attackedOnce_ keeps the starting value of lastAttackOccuredAtFrame from
    // passing for an attack.
    if ((attackedOnce_ && lastAttackOccuredAtFrame == frame) || !body || !body->isDynamic())
        return;
    if (speed == 0)
        speed = initialSpeed;
    initialDirection =
        (target->transform().position().xy() - transform().position().xy()).normalized();
    // Drops earlier motion first, so the push alone sets the new course.
    body->setVelocity({0, 0});
    body->addForce(initialDirection * speed);
    lastAttackOccuredAtFrame = frame;
    attackedOnce_ = true;
}

void bubble::CheckAndSetRigidBodyType(bool withNoDelay) {
    if (!alive())
        return;
    if (!withNoDelay) {
        // Called on frame 100, this makes update do the switch on frame 102; another call on 101
        // moves it to 103.
        checkStaticAtFrame = engine().clock().frameCount() + 2;
        return;
    }
    auto* body = rigidBody.get();
    if (!body)
        return;
    if (dockedToDock) {
        if (body->bodyType() != engine::BodyType::Static)
            body->setBodyType(engine::BodyType::Static);
        removeJointOnStaticsLinked();
    } else if (!body->isDynamic()) {
        body->setBodyType(engine::BodyType::Dynamic);
        // Attacks called while the body was not dynamic are skipped, as the mark is brought up to
        // date here.
        attackBubbleAtFrame = attackGlobalFrame;
    }
}

}  // namespace Halvo
