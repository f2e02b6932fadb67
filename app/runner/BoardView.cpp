#include "app/runner/BoardView.h"

#include <algorithm>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Engine.h"
#include "game/match/ClickTriggerPower.h"
#include "game/match/GameplayManager.h"
#include "game/match/Parameters.h"
#include "game/match/Rotator2d.h"
#include "game/match/bubble.h"
#include "game/shell/MatchRoot.h"

namespace halvo::app {
namespace {

float circleRadius(const engine::GameObject& object, float fallback) {
    const auto* circle = object.getComponent<engine::CircleCollider2D>();
    return circle ? circle->worldRadius() : fallback;
}

// The dock shape in use is the active child of the dock; the non-circular ones count as the
// circle that holds them.
float dockRadius(const engine::GameObject* dock) {
    if (!dock)
        return 1;
    // The first active child decides: its circle's world radius if it has one, otherwise 1.3. With
    // no active child the result is 1, the same as without a dock.
    for (const engine::GameObject* shape : dock->children())
        if (shape->activeSelf())
            return circleRadius(*shape, 1.3f);
    return 1;
}

// A bubble under Removal is neither resting nor a flyer, so it drops out of the snapshot
// altogether.
bool resting(const Halvo::bubble& b) {
    return b.alive() && b.attackingState != Halvo::BubbleAttackingState::Attacking &&
           b.attackingState != Halvo::BubbleAttackingState::Removal;
}

BoardElement elementOf(const Halvo::bubble& b) {
    BoardElement e;
    e.position = b.transform().position().xy();
    e.radius = circleRadius(b.gameObject(), 0.5f);
    e.colour = b.colorClass;
    e.groupId = b.groupId;
    e.groupSum = b.innerValue;
    e.docked = b.docked;
    e.inDanger = b.timerActive;
    return e;
}

Flyer flyerOf(const Halvo::bubble& b) {
    Flyer f;
    f.id = b.id;
    f.position = b.transform().position().xy();
    // Without a rigid body the velocity and damping keep the defaults of Flyer.
    if (b.rigidBody) {
        f.velocity = b.rigidBody->velocity();
        f.damping = b.rigidBody->linearDamping();
    }
    f.radius = circleRadius(b.gameObject(), 0.5f);
    f.colour = b.colorClass;
    // A flyer reports innerValueOriginal, whereas elementOf takes innerValue as the sum its group
    // shows.
    f.value = b.innerValueOriginal;
    return f;
}

DockControl controlOf(const Halvo::Rotator2d& r) {
    DockControl c;
    c.hold = r.holdMode;
    c.holdBothWays = r.twoWaysHoldMode;
    c.holdWay = r.way;
    c.holdSpeed = r.holdSpeed;
    c.dragSpeed = r.maxMoveAngle;
    return c;
}

// Any other power gives None, and readBoard then doesn't search for a power control.
TapPower tapPower() {
    switch (Halvo::Parameters::I().power) {
        case Halvo::Powers::AccelerateAttacker:
            return TapPower::HurryFlyer;
        case Halvo::Powers::DestroyAttacker:
            return TapPower::RemoveFlyer;
        default:
            return TapPower::None;
    }
}

bool playing(const Halvo::GameplayManager& match) {
    const Halvo::MatchRoot* root = match.gameManager;
    return root && root->State && root->State->IsCurrentState(Halvo::GameStates::Playing);
}

}  // namespace

std::optional<BoardSnapshot> readBoard() {
    const Halvo::GameplayManager* match = Halvo::GameplayManager::instance;
    // The order matters: each pointer is tested before a later condition or the code below follows
    // it.
    if (!match || !match->Rotator || !match->rotator2d || !match->rotator2d->isActiveAndEnabled() ||
        !playing(*match))
        return std::nullopt;
    const engine::Engine& engine = match->engine();
    BoardSnapshot s;
    s.view = ScreenMap::of(engine);
    s.screenSize = engine.input().screenSize();
    s.centre = match->Rotator->transform().position().xy();
    s.dockAngle = match->Rotator->transform().rotation();
    s.dockRadius = dockRadius(match->Dock.get());
    // The current zoneRadius doubles as the fallback, so a zone without a circle keeps the default
    // of 3.4.
    if (match->OutOfPlayZone)
        s.zoneRadius = circleRadius(*match->OutOfPlayZone, s.zoneRadius);
    s.matchValue = Halvo::Parameters::I().bubblesMatchAtValue;
    s.timeScale = engine.clock().timeScale();
    s.control = controlOf(*match->rotator2d);
    s.power = tapPower();
    // powerControl stays empty when no ClickTriggerPower is found, even though power is set, so
    // test it before use.
    if (s.power != TapPower::None)
        if (const auto* power = engine.findObjectOfType<Halvo::ClickTriggerPower>())
            s.powerControl = power->transform().position().xy();
    for (const auto& [id, b] : Halvo::bubble::livingBubbles)
        if (b && resting(*b))
            s.elements.push_back(elementOf(*b));
    // Flyers keep the order of attackingBubbles, which readers of the snapshot take as oldest
    // first.
    for (const Halvo::bubble* b : Halvo::bubble::attackingBubbles)
        if (b && b->alive() && b->attackingState == Halvo::BubbleAttackingState::Attacking)
            s.flyers.push_back(flyerOf(*b));
    return s;
}

}  // namespace halvo::app
