#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class b2Joint;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

/// Holds the Rigidbody2D of its object at a fixed distance from a connected body (or from a
/// world point when none is connected). The Box2D joint is made at the next fixed step after a
/// change, so it may be set up from any callback, and again whenever a body at either end comes
/// back into the simulation. Disabling the component removes the joint's effect and keeps its
/// settings; enabling it makes the joint again. When the connected body is destroyed the joint
/// breaks: isBroken() reads true and onBreak fires after the next step; it stays broken until
/// it gets a new connected body.
class DistanceJoint2D : public Component {
public:
    ~DistanceJoint2D() override;

    /// The other end; null joins the body to the world point connectedAnchor(). The body of
    /// this object itself is refused with an error.
    void setConnectedBody(Rigidbody2D* body);
    /// The connected body, or null (a world point, or a body since destroyed).
    Rigidbody2D* connectedBody() const { return connected_.get(); }

    /// Anchor on this body, in its local frame (world units, not scaled).
    Vec2 anchor() const { return anchor_; }
    /// Moves the anchor; the joint is made again at the next step.
    void setAnchor(Vec2 local);
    /// Anchor on the connected body (in its local frame), or the world point with no body.
    Vec2 connectedAnchor() const { return connectedAnchor_; }
    /// Moves the other anchor; the joint is made again at the next step.
    void setConnectedAnchor(Vec2 point);

    /// When on (the default) the distance is measured between the anchors each time the
    /// joint is made, and distance() then reads the measured value.
    bool autoConfigureDistance() const { return autoConfigure_; }
    /// Switches the measuring on or off; switching it on measures again at the next step.
    void setAutoConfigureDistance(bool on);
    /// Rest distance in world units. Takes effect at once on an active joint; a negative or
    /// non-finite value is refused with an error.
    float distance() const { return distance_; }
    /// Sets the rest distance (see distance()).
    void setDistance(float distance);
    /// Whether the two joined bodies collide with each other (default false).
    bool enableCollision() const { return collideConnected_; }
    /// Lets the joined bodies collide or not; the joint is made again at the next step.
    void setEnableCollision(bool on);

    /// True while a Box2D joint exists (enabled, both bodies simulated, made at a step).
    bool isActive() const { return joint_ != nullptr; }
    /// True once the connected body was found destroyed.
    bool isBroken() const { return broken_; }
    /// Distance between the two anchors now, or 0 without an active joint.
    float currentDistance() const;
    /// Fired after the step at which the joint found its connected body gone.
    Event<DistanceJoint2D&> onBreak;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class PhysicsWorld;
    friend class WorldHooks;

    bool wantsBuild() const;
    void build();
    void rebuildLater();
    void destroyJoint();
    void detachFromWorld();
    Rigidbody2D* ownBody() const;

    PhysicsWorld* world_ = nullptr;
    b2Joint* joint_ = nullptr;
    std::size_t registryIndex_ = 0;
    bool dirty_ = true;
    bool broken_ = false;
    bool connectedSet_ = false;

    Handle<Rigidbody2D> connected_;
    Vec2 anchor_;
    Vec2 connectedAnchor_;
    float distance_ = 1;
    bool autoConfigure_ = true;
    bool collideConnected_ = false;
};

}  // namespace engine
