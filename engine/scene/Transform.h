#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

/// Placement of a game object relative to its parent: position, rotation about z in degrees,
/// and scale. World values compose the parents' placements.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) {
        localPosition_ = p;
        markChanged();
    }
    /// Degrees counter-clockwise about z, relative to the parent.
    float localRotation() const { return localRotation_; }
    void setLocalRotation(float degrees) {
        localRotation_ = degrees;
        markChanged();
    }
    /// Sets the plane position (depth stays) and the rotation relative to the parent at once.
    void setLocalPlacement(Vec2 p, float degrees) {
        localPosition_.x = p.x;
        localPosition_.y = p.y;
        localRotation_ = degrees;
        markChanged();
    }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) {
        localScale_ = s;
        markChanged();
    }

    /// When the placement relative to the parent last changed (or the parent did), on a clock
    /// shared by every transform: a later change always has a larger stamp, so a stamp taken
    /// from lastChangeStamp() tells whether anything changed since. Lets a caller that places
    /// things from transforms skip those whose chain of parents has not changed.
    std::uint64_t changeStamp() const { return stamp_; }
    /// The stamp of the latest change below this object: of a descendant's transform, or of
    /// which objects are its descendants. Its own changes do not count.
    std::uint64_t descendantChangeStamp() const { return descendantStamp_; }
    /// The stamp of the latest change of any transform so far.
    static std::uint64_t lastChangeStamp() { return clock_; }
    /// Notes a change of placement that went through no setter, such as a new parent; every
    /// parent up the chain notes it as a change below it.
    void markChanged();

    Vec3 position() const;
    void setPosition(Vec3 world);
    /// Moves the object to the world point in the plane, keeping its draw depth: no need to
    /// work out the world z first.
    void setPlanePosition(Vec2 world);
    /// World rotation in degrees about z.
    float rotation() const;
    void setRotation(float worldDegrees);
    /// The product of the scales of this object and all its parents.
    Vec3 lossyScale() const;

    /// Turns the object by `degrees` about z (relative to its current rotation).
    void rotate(float degrees) {
        localRotation_ += degrees;
        markChanged();
    }
    void translate(Vec3 worldDelta) { setPosition(position() + worldDelta); }

    /// Converts a point from this object's local space to world space, and back.
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

    /// The object's "up" direction in world space.
    Vec2 up() const { return Vec2{0, 1}.rotated(rotation()); }
    Vec2 right() const { return Vec2{1, 0}.rotated(rotation()); }

private:
    const Transform* parentTransform() const;

    GameObject& owner_;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
    std::uint64_t stamp_ = ++clock_;
    std::uint64_t descendantStamp_ = 0;
    // One thread moves transforms; a made transform counts as changed.
    inline static std::uint64_t clock_ = 0;
};

}  // namespace engine
