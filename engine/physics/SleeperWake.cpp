// Waking sleeping bodies that a moved static body now overlaps. Box2D updates no contact
// between a static body and a sleeping one, so without this a turning board would pass through
// a resting element. Asking around each sleeper costs far less than asking around each moved
// static body: on a turning board nearly every static body moves at every step.

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

class MovedStaticOverlap : public b2QueryCallback {
public:
    MovedStaticOverlap(const b2Fixture& sleeper, const std::vector<b2Body*>& moved)
        : sleeper_(sleeper), moved_(moved) {}

    bool ReportFixture(b2Fixture* f) override {
        b2Body* b = f->GetBody();
        if (b->GetType() != b2_staticBody || f->IsSensor() ||
            !std::binary_search(moved_.begin(), moved_.end(), b))
            return true;
        const b2Body* s = sleeper_.GetBody();
        found_ = b2TestOverlap(sleeper_.GetShape(), 0, f->GetShape(), 0, s->GetTransform(),
                               b->GetTransform());
        return !found_;  // one is enough
    }
    bool found() const { return found_; }

private:
    const b2Fixture& sleeper_;
    const std::vector<b2Body*>& moved_;
    bool found_ = false;
};

bool overlapsMovedStatic(b2World& world, b2Body& sleeper, const std::vector<b2Body*>& moved) {
    for (b2Fixture* f = sleeper.GetFixtureList(); f; f = f->GetNext()) {
        if (f->IsSensor())
            continue;
        MovedStaticOverlap query(*f, moved);
        world.QueryAABB(&query, f->GetAABB(0));
        if (query.found())
            return true;
    }
    return false;
}

}  // namespace

void PhysicsWorld::wakeSleepersUnderMovedStatics() {
    if (movedStatics_.empty())
        return;
    std::sort(movedStatics_.begin(), movedStatics_.end());
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) {
        if (b->GetType() == b2_dynamicBody && !b->IsAwake() &&
            overlapsMovedStatic(*world_, *b, movedStatics_))
            b->SetAwake(true);
    }
    movedStatics_.clear();
}

}  // namespace engine
