/*
 * Looks up the object under a world point through an engine service, and tests ancestry by walking
 * parent links.
 */
#include "engine/scene/PointQuery.h"

#include "engine/scene/Engine.h"

namespace engine {

GameObject* objectAtPoint(const Engine& engine, Vec2 world) {
    const auto* query = engine.service<PointQuery>();
    return query ? query->objectAt(world) : nullptr;
}

bool isSelfOrDescendant(const GameObject* object, const GameObject* ancestor) {
    // If either argument is null the result is false, even when both are.
    for (; object && ancestor; object = object->parent()) {
        if (object == ancestor)
            return true;
    }
    return false;
}

}  // namespace engine
