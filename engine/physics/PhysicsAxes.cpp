// The axes the world simulates in: the frame object's, when one is set. Box2D's numbers are in
// those axes; the components convert at their edges, so the game sees world units only.

#include <box2d/box2d.h>

#include <cmath>

#include "engine/physics/B2Convert.h"
#include "engine/physics/BodySync.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

namespace engine {

void PhysicsWorld::setFrame(GameObject* frame) {
    if (frame == frameObject_.get())
        return;
    frameObject_ = Handle<GameObject>(frame);
    // Every body moves into the new axes at once, so that what is made from now on, placed in
    // them, agrees with what is there already.
    const PhysicsFrame from = axes_;
    takeAxesFromFrame();
    changeAxes(from, axes_, true);
    reposeAll_ = true;
}

bool PhysicsWorld::isFrameFixed(const GameObject& object) const {
    const GameObject* frame = frameObject_.get();
    if (!frame)
        return false;
    if (&object == frame)
        return true;
    const GameObject* parent = object.parent();
    if (parentMemo_.on && parent && parent == parentMemo_.fixedParent)
        return parentMemo_.fixed;
    bool fixed = false;
    for (const GameObject* o = parent; o; o = o->parent()) {
        if (o == frame) {
            fixed = true;
            break;
        }
    }
    if (parentMemo_.on) {
        parentMemo_.fixedParent = parent;
        parentMemo_.fixed = fixed;
    }
    return fixed;
}

PhysicsWorld::PlacementCheck PhysicsWorld::checkPlacement(const GameObject& object,
                                                          std::uint64_t stamp) const {
    const GameObject* frame = frameObject_.get();
    bool changed = reposeAll_;
    for (const GameObject* o = &object; o; o = o->parent()) {
        if (o == frame)  // what the frame carries keeps its numbers while the frame moves
            return {!changed, true};
        changed = changed || o->transform().changeStamp() > stamp;
        if (changed && !frame)
            return {false, false};
    }
    // Outside the frame a body is re-placed as the axes move; its pose is worked out again
    // then, so that rounding cannot pile up from step to step.
    return {!changed && !axesMoved_, false};
}

bool PhysicsWorld::placedInAxes(const GameObject& object) const {
    const GameObject* frame = frameObject_.get();
    if (!frame || reposeAll_ || !(frameScale_ == Vec2{1, 1}))
        return false;
    const GameObject* parent = object.parent();
    if (parentMemo_.on && parent && parent == parentMemo_.placedParent)
        return parentMemo_.placed;
    bool placed = false;
    for (const GameObject* p = parent; p; p = p->parent()) {
        if (p == frame) {
            placed = true;
            break;
        }
        const Transform& t = p->transform();
        const Vec3 at = t.localPosition(), size = t.localScale();
        if (at.x != 0 || at.y != 0 || t.localRotation() != 0 || size.x != 1 || size.y != 1)
            break;
    }
    if (parentMemo_.on) {
        parentMemo_.placedParent = parent;
        parentMemo_.placed = placed;
    }
    return placed;
}

WorldPose PhysicsWorld::physicsPoseOf(const GameObject& object) const {
    const GameObject* frame = frameObject_.get();
    if (!frame)
        return worldPoseOf(object);
    WorldPose pose;
    if (!poseWithin(object, frame, pose))
        return axes_.toPhysics(pose);  // the world pose, the walk having gone all the way up
    // The frame's own size scales what lies within it, as it does in the world.
    pose.position = {pose.position.x * frameScale_.x, pose.position.y * frameScale_.y};
    pose.scale = {pose.scale.x * frameScale_.x, pose.scale.y * frameScale_.y};
    return pose;
}

void PhysicsWorld::takeAxesFromFrame() {
    PhysicsFrame next;
    Vec2 scale{1, 1};
    if (const GameObject* frame = frameObject_.get()) {
        const WorldPose p = worldPoseOf(*frame);
        // A frame with a broken placement keeps the last good one.
        const bool usable = poseFinite(p) && finite(p.scale);
        next = usable ? PhysicsFrame::placedAt(p.position, p.rotation) : axes_;
        scale = usable ? p.scale : frameScale_;
    }
    axes_ = next;
    frameScale_ = scale;
}

void PhysicsWorld::updateAxes() {
    lastAxes_ = axes_;
    const Vec2 scale = frameScale_;
    takeAxesFromFrame();
    axesMoved_ = !(axes_ == lastAxes_);
    if (!(frameScale_ == scale))
        reposeAll_ = true;  // what the frame carries is scaled by it
    if (axesMoved_)
        changeAxes(lastAxes_, axes_, false);
}

void PhysicsWorld::changeAxes(const PhysicsFrame& from, const PhysicsFrame& to, bool reseatAll) {
    // For a new frame object every body is re-placed from where it was; otherwise the frame's
    // own descendants keep their numbers, which is what makes them free to carry. (A lost frame
    // has no descendants left: every body is re-placed then too.) As the frame moves, static
    // bodies follow at their sync, which looks up their transforms anyway: a board of still
    // pieces costs nothing more here.
    const float undo = -(to.rotation - from.rotation) * kDeg2Rad;
    const Vec2 undoTurn{std::cos(undo), std::sin(undo)};
    parentMemo_ = {};
    parentMemo_.on = true;
    for (Rigidbody2D* b : reseatAll ? bodies_ : movers_)
        b->changeAxes(from, to, reseatAll, undoTurn);
    parentMemo_.on = false;
    for (Collider2D* c : ownBodied_)
        c->changeAxes(from, to, reseatAll);
    if (ground_)
        moveIntoAxes(*ground_, from, to);
    world_->SetGravity(toB2(to.toPhysicsDirection(gravity_)));
}

}  // namespace engine
