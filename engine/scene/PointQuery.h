#pragma once

#include "engine/core/Math.h"

namespace engine {

class Engine;
class GameObject;

/// Answers which object's collider lies under a world point. The physics world registers one
/// as an engine service; without it nothing is ever under a point.
class PointQuery {
public:
    virtual ~PointQuery() = default;
    /// The object of the first collider containing `world`, or null.
    virtual GameObject* objectAt(Vec2 world) const = 0;
};

/// The object under a world point through the engine's PointQuery service; null without one.
GameObject* objectAtPoint(const Engine& engine, Vec2 world);

/// True when `object` is `ancestor` or lies below it.
bool isSelfOrDescendant(const GameObject* object, const GameObject* ancestor);

}  // namespace engine
