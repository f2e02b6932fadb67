// An element on the board: contacts, docking, rings, the danger countdown, the play zone and
// removal.
#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Engine.h"
#include "game/match/GameplayManager.h"
#include "game/match/MatchTrace.h"
#include "game/match/Parameters.h"
#include "game/match/bubble.h"

namespace Halvo {

// Each of the two touching elements handles the contact from its own side, so what runs here
// changes this element first and leaves the other to its own call. A dock contact ends here; only
// contacts on the element layer go on to touchElement.
void bubble::onCollisionEnter(const engine::Collision& c) {
    if (!alive() || attackingState == BubbleAttackingState::Removal)
        return;
    if (attackingState == BubbleAttackingState::Attacking ||
        attackingState == BubbleAttackingState::Undocked) {
        showObject(particleTrail, false);
        // Only an element in its first flight opens a new landing phase. One that came loose and
        // lands again just returns to InPlay.
        if (attackingState == BubbleAttackingState::Attacking) {
            if (auto* gm = gameplayManager.get()) {
                gm->NewLandingPhase();
                traceMatchEvent("land", {{"id", id}, {"phase", gm->landingPhase}});
            }
        }
        attackingState = BubbleAttackingState::InPlay;
        leaveAttackingList();
    }
    if (c.otherTag == "Dock") {
        // Distance 0 is the root of the path count. The flag keeps repeated dock contacts from
        // docking again.
        if (!dockedToDock) {
            dockBubble(0);
            dockedToDock = true;
            CheckAndSetRigidBodyType();
        }
        return;
    }
    if (c.otherLayer != kLayer || !c.other)
        return;
    auto* other = c.other->getComponent<bubble>();
    // An element already on its way out takes no new links.
    if (other && other->alive() && other->attackingState != BubbleAttackingState::Removal)
        touchElement(*other);
}

// Runs after landing. Linking comes first, because the distance taken over in linkTo is what the
// docking below builds on.
void bubble::touchElement(bubble& b) {
    linkTo(b);
    if (b.docked && !docked) {
        dockBubble(b.dockStepDistance + 1);
        // Docking while still outside the play zone starts the countdown. The element is
        // registered in failingBubbles under its id, and enterPlayZone or failRemove takes it out
        // again.
        if (isOutOfPlayZone) {
            setTimer(timerDuration);
            RingChange(BubbleRingState::Danger);
            if (auto* gm = gameplayManager.get())
                gm->failingBubbles[id] = this;
            traceMatchEvent("danger", {{"id", id}});
        }
        Attack(dock.get(), collapseSpeed);
    }
    CheckAndSetRigidBodyType();
    const bool sameColor = colorClass == b.colorClass;
    // Both sides of a contact get here, so comparing ids makes just one of them create the joint:
    // of elements 3 and 7, element 3 does.
    if (id < b.id)
        addJoint2D(b, sameColor);
    if (sameColor) {
        matched = true;
        if (ringState != BubbleRingState::Danger)
            RingChange(BubbleRingState::Match);
        // Only the side with the higher group id asks for the merge: with groups 4 and 9, the
        // element in 9 does. Elements already in one group skip it.
        if (b.groupId < groupId)
            if (auto* gm = gameplayManager.get())
                gm->mergeEnnemyGroups(colorClass, groupId, b.groupId, innerValue + b.innerValue);
    } else if (!matched && ringState != BubbleRingState::Danger) {
        RingChange(BubbleRingState::Stick);
    }
}

// Marks the element as docked even when the distance is no improvement, but spreads the distance
// only when it gets smaller. That strict test ends the recursion with DockStepDistance, also where
// links form a ring.
void bubble::dockBubble(int distance) {
    if (!alive())
        return;
    if (!gameObject().parent() && dock)
        gameObject().setParent(dock.get());
    docked = true;
    if (distance < dockStepDistance) {
        traceMatchEvent("dock", {{"id", id}, {"distance", distance}});
        DockStepDistance(distance);
    }
    // A running countdown keeps its ring: the player must see which element is in danger.
    if (!matched && ringState != BubbleRingState::Danger)
        RingChange(BubbleRingState::Stick);
}

// Sets the value without comparing it to the old one, then offers value + 1 to farther neighbours.
// With value 2, a linked element at 1000 becomes 3, and its own neighbours can then become 4.
void bubble::DockStepDistance(int value) {
    dockStepDistance = value;
    const auto neighbours = links;  // docking a neighbour may change this list
    for (const auto& h : neighbours) {
        bubble* x = h.get();
        if (x && x->alive() && x->dockStepDistance > value)
            x->dockBubble(value + 1);
    }
}

// Works outwards from the dock: each linked element with a larger distance comes loose too.
// Distances grow along that walk, so it ends.
void bubble::undock() {
    if (!alive())
        return;
    CheckAndSetRigidBodyType();
    gameObject().setParent(nullptr);
    docked = false;
    const auto neighbours = links;
    for (const auto& h : neighbours) {
        bubble* x = h.get();
        if (x && x->alive() && x->dockStepDistance > dockStepDistance)
            x->undock();
    }
    // Must follow the loop, which compares neighbours with the old distance. With 1000 already
    // stored, no neighbour would count as farther and the rest of the chain would stay docked.
    DockStepDistance(kNoPath);
    attackingState = BubbleAttackingState::Undocked;
}

void bubble::showObject(const engine::Handle<engine::GameObject>& o, bool on) {
    if (o)
        o->setActive(on);
}

// At most one ring object shows at a time. The match ring replaces the main sprite, so entering
// Match hides the sprite and leaving it brings the sprite back. A state with no object is simply
// not drawn.
void bubble::RingChange(BubbleRingState newRing) {
    if (newRing == ringState)
        return;
    if (ringState != BubbleRingState::None)
        showObject(ringStateToObject[ringState], false);
    if (newRing != BubbleRingState::None)
        showObject(ringStateToObject[newRing], true);
    if (newRing == BubbleRingState::Match)
        showObject(mainSprite, false);
    if (ringState == BubbleRingState::Match)
        showObject(mainSprite, true);
    ringState = newRing;
}

// The ring to show when no countdown runs; a match takes precedence over being docked.
BubbleRingState bubble::restingRing() const {
    if (matched)
        return BubbleRingState::Match;
    return docked ? BubbleRingState::Stick : BubbleRingState::None;
}

void bubble::setTimer(float duration) {
    if (!alive())
        return;
    timerActive = true;
    setHookWanted(FrequentHook::TriggerStay, true);
    timerEnd = static_cast<float>(engine().clock().time()) + duration;
    if (countdownSubscription_ == 0)
        countdownSubscription_ = updateDelegate.add([this] { countdownStep(); });
    RingChange(BubbleRingState::Danger);
}

// Runs on each updateDelegate call. With a start at 10 and a duration of 5, the end is 15: the
// beacon and the fast pulse come on once after 13, and the first step at 15 or later fails the
// element.
void bubble::countdownStep() {
    if (!timerActive)
        return;
    const float now = static_cast<float>(engine().clock().time());
    if (now < timerEnd) {
        if (timerEnd - now < 2 && !beaconShown_) {
            if (colorPulse && colorPulse->duration != 0.1f)
                colorPulse->duration = 0.1f;
            showObject(beaconSignal, true);
            beaconShown_ = true;
        }
        return;
    }
    // Stopping first clears timerActive and the subscription, so the same countdown cannot fail
    // the element twice.
    stopTimer();
    failRemove();
}

void bubble::stopTimer() {
    timerActive = false;
    setHookWanted(FrequentHook::TriggerStay, false);
    if (countdownSubscription_ != 0) {
        updateDelegate.remove(countdownSubscription_);
        countdownSubscription_ = 0;
    }
    RingChange(restingRing());
    showObject(beaconSignal, false);
    beaconShown_ = false;
}

void bubble::enterPlayZone() {
    isOutOfPlayZone = false;
    RingChange(restingRing());
    if (auto* gm = gameplayManager.get())
        gm->failingBubbles.erase(id);
    stopTimer();
}

void bubble::onTriggerEnter(const engine::Collision& c) {
    if (alive() && c.otherName == "OutOfPlayZone")
        enterPlayZone();
}

// Covers a countdown running while the element is already inside the trigger, where no new enter
// event would come to stop it.
void bubble::onTriggerStay(const engine::Collision& c) {
    if (alive() && timerActive && c.otherName == "OutOfPlayZone")
        enterPlayZone();
}

void bubble::markRemoved() {
    // Tested before the state is overwritten, as the old state tells whether the element is still
    // in the list of flying elements.
    if (attackingState == BubbleAttackingState::Attacking)
        leaveAttackingList();
    attackingState = BubbleAttackingState::Removal;
}

void bubble::safeRemove() {
    // A second removal of an element already shrinking would only restart its shrink.
    if (!alive() || attackingState == BubbleAttackingState::Removal)
        return;
    if (auto* gm = gameplayManager.get())
        gm->removeEnnemyFromGroup(colorClass, groupId, id);
    stopTimer();
    // Switched off at once so that the shrinking disc makes no more contacts.
    if (auto* collider = gameObject().getComponent<engine::Collider2D>())
        collider->setEnabled(false);
    // Neighbours compare their distance with this element's, which is still intact, and may come
    // loose and move to the dock.
    unlinkAllFromThis();
    markRemoved();
    auto* self = &gameObject();
    auto& tweens = engine().tweens();
    tweens.scale(transform(), 0.0f, 1.0f)->setTarget(self).onComplete([self] {
        self->engine().destroy(self);
    });
}

// Loose elements are pushed even without a manager; the life, the time penalty and the removal
// need one. Depending on the parameters, either all failing elements go together or just this one.
void bubble::failRemove() {
    auto* gm = gameplayManager.get();
    AttackGlobal();
    if (!gm)
        return;
    const auto& p = Parameters::I();
    gm->LifeCount(gm->LifeCount() - 1);
    if (Parameters::Common().isFailTimer && gm->gameTimer)
        gm->gameTimer->TimerAdd(-static_cast<float>(p.timePenaltyOnBubbleFail));
    if (p.ResetFailingBubblesOnLifeLost) {
        gm->DestroyAllFailingBubbles();
    } else {
        gm->failingBubbles.erase(id);
        safeRemove();
    }
}

}  // namespace Halvo
