#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsFrame.h"
#include "engine/physics/WorldPose.h"
#include "engine/scene/Component.h"

class b2Body;

namespace engine {

class Collider2D;
class DistanceJoint2D;
class PhysicsWorld;

/// How a body moves. Static bodies follow their transform and push but are never pushed;
/// kinematic bodies move by their velocity (or their transform) and are never pushed; dynamic
/// bodies are moved by forces, contacts and joints.
enum class BodyType { Static, Dynamic, Kinematic };

/// How addForce acts: Force spreads over the next fixed step (impulse = force × step),
/// Impulse changes the velocity at once (impulse ÷ mass).
enum class ForceMode { Force, Impulse };

/// A 2D rigid body on its object. The colliders of the same object are its shapes. Values are
/// in world units, seconds and degrees; they may be set before the body is simulated (while
/// the object is built) and are applied when it is. Needs a PhysicsWorld registered as the
/// engine's service; without one it keeps its values and does nothing.
class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;

    /// How the body moves now.
    BodyType bodyType() const { return type_; }
    /// Switches the body type at any time outside a physics step (callbacks included); the
    /// joints and colliders stay. A body made dynamic keeps its mass.
    void setBodyType(BodyType type);
    /// True for a dynamic body.
    bool isDynamic() const { return type_ == BodyType::Dynamic; }

    /// Linear velocity in units per second (always zero for a static body).
    Vec2 velocity() const;
    /// Sets the velocity; ignored for a static body and for non-finite values.
    void setVelocity(Vec2 v);
    /// Angular velocity in degrees per second, counter-clockwise.
    float angularVelocity() const;
    /// Sets the angular velocity; ignored for a static body and for non-finite values.
    void setAngularVelocity(float degreesPerSecond);

    /// Mass the body has when dynamic.
    float mass() const { return mass_; }
    /// Mass of a dynamic body (default 1); values of 0 or below are refused with an error.
    void setMass(float mass);

    /// Applies a force at the centre of mass. Force: it acts during the next fixed step only.
    /// Impulse: the velocity changes now. Wakes the body; does nothing unless it is dynamic.
    void addForce(Vec2 force, ForceMode mode = ForceMode::Force);
    /// Same as addForce(impulse, ForceMode::Impulse).
    void addImpulse(Vec2 impulse) { addForce(impulse, ForceMode::Impulse); }

    /// How much of the world's gravity acts on the body (default 1).
    float gravityScale() const { return gravityScale_; }
    /// Sets the gravity scale; a non-finite value is refused with an error.
    void setGravityScale(float scale);
    /// Linear damping (drag) per second; negative values are refused.
    float linearDamping() const { return linearDamping_; }
    /// Sets the linear damping (0 or more).
    void setLinearDamping(float damping);
    /// Angular damping per second (default 0.05).
    float angularDamping() const { return angularDamping_; }
    /// Sets the angular damping (0 or more); negative values are refused.
    void setAngularDamping(float damping);
    /// True when contacts and joints never turn the body.
    bool freezeRotation() const { return freezeRotation_; }
    /// Keeps the body from turning, or lets it turn again.
    void setFreezeRotation(bool freeze);

    /// The body's position and rotation (degrees) as of the last physics step; the
    /// transform's when not simulated.
    Vec2 position() const;
    float rotation() const;
    /// False while Box2D lets the body sleep (and when it is not simulated).
    bool isAwake() const;
    /// Wakes a sleeping body.
    void wakeUp();
    /// True when the body takes part in the simulation (a world exists and it is enabled).
    bool simulated() const;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class PhysicsWorld;
    friend class Collider2D;
    friend class DistanceJoint2D;
    friend class TriggerAreas;

    void createBody();
    void destroyBody();
    void applyMass();
    void syncFromTransform(float dt);
    /// For a static body: follows a move of the axes if the frame does not carry it, and true
    /// when nothing it stands on changed since its pose was last worked out, so it stays put.
    bool staysPut();
    /// Gives a static body the velocities that bring it to `pose` through the step; false for
    /// a jump too far to carry.
    bool carryThisStep(const WorldPose& pose, float dt);
    /// A static body carried at the last step stands still again.
    void stopCarrying();
    void writeToTransform();
    void detachFromWorld();
    /// Follows a change of the world's axes: velocities keep their world direction, and a body
    /// the frame does not carry (every body, with `reseatAll`) is re-placed so that it stays
    /// where it is in the world. `undoTurn` holds the cosine and sine of the turn from `to`
    /// back to `from`, worked out once for every body.
    void changeAxes(const PhysicsFrame& from, const PhysicsFrame& to, bool reseatAll,
                    Vec2 undoTurn);
    /// The world's axes, the identity without a world.
    const PhysicsFrame& axes() const;

    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    std::vector<Collider2D*> colliders_;  // the shapes on body_
    std::size_t registryIndex_ = 0;
    std::size_t moverIndex_ = 0;   // in the world's list of bodies that are not static
    std::size_t syncIndex_ = 0;    // in the world's list of settled bodies, or of the others
    bool settled_ = false;         // in the world's list of settled bodies
    bool stayedPut_ = false;       // the last sync found a static body the frame carries unmoved
    WorldPose lastPose_;           // in the world's axes
    std::uint64_t syncedAt_ = 0;   // the transforms' clock when the pose was last worked out
    std::uint64_t writtenAt_ = 0;  // the transform's stamp when the step last wrote it
    bool carried_ = false;         // a static body given a velocity to follow its parent
    bool badPoseLogged_ = false;

    BodyType type_ = BodyType::Dynamic;
    Vec2 velocity_;
    float angularVelocity_ = 0;
    float mass_ = 1;
    float gravityScale_ = 1;
    float linearDamping_ = 0;
    float angularDamping_ = 0.05f;
    bool freezeRotation_ = false;
};

}  // namespace engine
