// An element's links to the elements it touches, and the joints that hold them together.
#include <algorithm>
#include <set>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Engine.h"
#include "game/match/BubbleLink.h"
#include "game/match/bubble.h"

namespace Halvo {

namespace {

// An element without a body counts as not static.
bool isStatic(const bubble& b) {
    auto* body = b.rigidBody.get();
    return body && body->bodyType() == engine::BodyType::Static;
}

// Scales the collider radius by the world x scale, so discs are taken as uniformly scaled. Without
// a circle collider the radius is 0.5.
float worldRadius(const bubble& b) {
    auto* circle = b.gameObject().getComponent<engine::CircleCollider2D>();
    const float r = circle ? circle->radius() : 0.5f;
    return b.transform().lossyScale().x * r;
}

}  // namespace

// Records one direction only; the other element adds its own entry. A neighbour at distance 2
// brings this one from 1000 to 3, which also spreads to the links held so far.
void bubble::linkTo(bubble& other) {
    if (other.dockStepDistance + 1 < dockStepDistance)
        DockStepDistance(other.dockStepDistance + 1);
    links.emplace_back(&other);
    CheckAndSetRigidBodyType();
}

void bubble::addJoint2D(bubble& other, bool reduced) {
    // Two static bodies do not move, so the link is recorded without a joint.
    if (isStatic(*this) && isStatic(other)) {
        BubbleLink::Add(nullptr, &gameObject(), &other.gameObject());
        return;
    }
    auto* joint = gameObject().addComponent<engine::DistanceJoint2D>();
    joint->setConnectedBody(other.rigidBody.get());
    joint->setAutoConfigureDistance(false);
    const float factor = reduced ? glueFactor : 0.98f;
    // Slightly less than the sum of the radii keeps the discs pressed together. Two radii of 0.5
    // give 0.98, or 0.95 with the default glueFactor for equal colours.
    joint->setDistance((worldRadius(*this) + worldRadius(other)) * factor);
    BubbleLink::Add(joint, &gameObject(), &other.gameObject());
}

void bubble::removeJointOnStaticsLinked() {
    std::set<const engine::GameObject*> statics;
    for (const auto& h : links)
        if (bubble* x = h.get(); x && isStatic(*x))
            statics.insert(&x->gameObject());
    const engine::GameObject* self = &gameObject();
    for (const BubbleLink& l : BubbleLink::Links) {
        if (!l.touches(self))
            continue;
        // A link can have been made from either side, so the far end is whichever one is not this
        // element.
        const engine::GameObject* far = l.source.get() == self ? l.target.get() : l.source.get();
        if (statics.count(far) != 0)
            if (auto* j = l.joint.get())
                j->setEnabled(false);
    }
}

void bubble::unlinkFrom(bubble& other) {
    auto it = std::find_if(links.begin(), links.end(),
                           [&](const engine::Handle<bubble>& h) { return h.get() == &other; });
    // Drops one entry per call, so a second entry for the same element survives.
    if (it != links.end())
        links.erase(it);
    if (other.dockStepDistance < dockStepDistance) {
        const bool closerLeft =
            std::any_of(links.begin(), links.end(), [this](const engine::Handle<bubble>& h) {
                return h && h->dockStepDistance < dockStepDistance;
            });
        // An element at 3 that loses a neighbour at 2 stays docked if another link is closer than
        // 3. Otherwise it comes loose and heads for the dock. At distance 0 this cannot happen, as
        // nothing is closer.
        if (!closerLeft) {
            undock();
            Attack(dock.get(), collapseSpeed);
        }
    }
    CheckAndSetRigidBodyType();
}

void bubble::unlinkAllFromThis() {
    BubbleLink::UnlinkFromAndTo(&gameObject());
    const auto neighbours = links;
    // Cleared before the neighbours react, so their undocking does not run through this element's
    // links.
    links.clear();
    for (const auto& h : neighbours)
        if (bubble* x = h.get(); x && x->alive())
            x->unlinkFrom(*this);
}

}  // namespace Halvo
