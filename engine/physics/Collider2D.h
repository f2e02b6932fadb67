#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/physics/WorldPose.h"
#include "engine/scene/Component.h"

class b2Body;
class b2Fixture;
struct b2FixtureDef;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;
struct PhysicsFrame;

/// A shape of the 2D physics on its object. With a Rigidbody2D on the same object it is a shape
/// of that body; without one it is a static collider that follows its transform. It filters by
/// its object's layer through the world's collision matrix. A trigger collider pushes nothing
/// and reports onTriggerEnter / Stay / Exit instead of onCollisionEnter. Sizes are in the
/// object's local units and follow its world scale.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    /// True for a trigger area: it pushes nothing and reports trigger events.
    bool isTrigger() const { return trigger_; }
    /// Makes the collider a trigger area or a solid shape, from the next step on.
    void setTrigger(bool trigger);
    /// Centre of the shape in the object's local units.
    Vec2 offset() const { return offset_; }
    /// Moves the shape's centre; a non-finite offset is refused with an error.
    void setOffset(Vec2 localOffset);
    /// Friction coefficient of the shape.
    float friction() const { return friction_; }
    /// Friction coefficient (default 0.4), for contacts that begin from now on.
    void setFriction(float friction);
    /// Restitution of the shape, 0 to 1.
    float bounciness() const { return bounciness_; }
    /// Restitution 0..1 (default 0), for contacts that begin from now on.
    void setBounciness(float bounciness);

    /// The Rigidbody2D this collider is a shape of, or null for a static collider.
    Rigidbody2D* attachedRigidbody() const { return body_; }
    /// True while the collider takes part in the simulation.
    bool simulated() const { return fixture_ != nullptr; }
    /// True when the world point lies inside the shape as it was placed by the last sync.
    bool overlapPoint(Vec2 world) const;
    /// A number unique to this collider in its world, increasing in creation order.
    std::uint32_t colliderId() const { return id_; }

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    /// Makes the shape for the given world scale on `body`, with the settings in `def`; null
    /// when the shape cannot be simulated at that scale.
    virtual b2Fixture* createFixture(b2Body& body, b2FixtureDef& def, Vec2 scale) = 0;
    /// Resizes the existing shape in place for a new scale; returns whether it changed.
    virtual bool resizeShape(b2Fixture& fixture, Vec2 scale) = 0;
    /// Derived classes call this when a size they own changes.
    void shapeChanged();

private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;
    friend class WorldHooks;
    friend class TriggerAreas;
    friend class SolidsUnderTrigger;
    friend class TriggersUnderTrigger;
    friend class StillTriggersOverSolid;

    /// Makes the fixture on the object's simulated body, or on a static body of its own.
    void attach();
    /// Removes the fixture (and the own body). `departing`: the trigger pairs it was in exit.
    void detach(bool departing = true);
    /// Follows the object's layer, world scale and (for an own body) placement.
    void sync();
    /// The same, with the object's pose already worked out.
    void sync(const WorldPose& pose);
    /// Follows the object's layer alone, for a body whose placement has not changed.
    void followLayer();
    void refreshProxy();
    void detachFromWorld();
    /// The body whose own shapes this one never meets: its Rigidbody2D's, else its own.
    const b2Body* ownerBody() const;
    /// True when nothing moves this collider through a step: no body, or a static one.
    bool standsStill() const;
    /// Puts a trigger's own body where its Rigidbody2D is now.
    void followBody();
    /// Follows a change of the world's axes (see Rigidbody2D::changeAxes).
    void changeAxes(const PhysicsFrame& from, const PhysicsFrame& to, bool reseatAll);

    PhysicsWorld* world_ = nullptr;
    b2Fixture* fixture_ = nullptr;
    // The static body of a collider without a Rigidbody2D, and the disabled body that carries
    // the shape of every trigger (trigger shapes stay out of Box2D's broad phase).
    b2Body* ownBody_ = nullptr;
    Rigidbody2D* body_ = nullptr;
    std::uint32_t id_ = 0;
    std::size_t registryIndex_ = 0;
    std::size_t ownBodiedIndex_ = 0;  // in the world's list of colliders with a body of their own
    int triggerProxy_ = -1;           // in the world's trigger tree
    std::size_t triggerIndex_ = 0;
    int layer_ = 0;
    Vec2 scale_{1, 1};
    WorldPose lastPose_;          // in the world's axes
    std::uint64_t syncedAt_ = 0;  // the transforms' clock when sync last worked out the pose
    bool badPoseLogged_ = false;

    Vec2 offset_;
    float friction_ = 0.4f;
    float bounciness_ = 0;
    bool trigger_ = false;
};

}  // namespace engine
