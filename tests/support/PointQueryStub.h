#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PointQuery.h"

namespace testing_support {

/// Stands in for the physics point query: objects registered with a radius are "under" every
/// world point within that distance of their position; the first registered one wins.
class PointQueryStub : public engine::PointQuery {
public:
    void add(engine::GameObject* object, float radius) { circles_.push_back({object, radius}); }
    engine::GameObject* objectAt(engine::Vec2 world) const override {
        for (const auto& c : circles_) {
            engine::GameObject* o = c.object.get();
            if (o && (o->transform().position().xy() - world).length() <= c.radius)
                return o;
        }
        return nullptr;
    }

private:
    struct Circle {
        engine::Handle<engine::GameObject> object;
        float radius;
    };
    std::vector<Circle> circles_;
};

}  // namespace testing_support
