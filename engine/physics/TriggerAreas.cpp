#include "engine/physics/TriggerAreas.h"

#include <box2d/box2d.h>

#include "engine/physics/Collider2D.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/ContactBuffer.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Box2D's static bodies (colliders without a body) and the bodies the game calls static, which
// Box2D sees as kinematic so that they can be carried.
bool standsStill(b2Body& body) {
    if (body.GetType() == b2_staticBody)
        return true;
    const auto* rb = reinterpret_cast<const Rigidbody2D*>(body.GetUserData().pointer);
    return rb && rb->bodyType() == BodyType::Static;
}

// Two circles closer than this touch.
constexpr float kTouching = 10.0f * b2_epsilon;

// Box2D's general overlap test, with the common case of two circles (the play zone and an
// element) worked out directly: the same answer for a fraction of the cost.
bool overlap(const b2Shape& a, const b2Shape& b, const b2Transform& ta, const b2Transform& tb) {
    if (a.GetType() != b2Shape::e_circle || b.GetType() != b2Shape::e_circle)
        return b2TestOverlap(&a, 0, &b, 0, ta, tb);
    const auto& ca = static_cast<const b2CircleShape&>(a);
    const auto& cb = static_cast<const b2CircleShape&>(b);
    const float gap = b2Distance(b2Mul(ta, ca.m_p), b2Mul(tb, cb.m_p)) - ca.m_radius - cb.m_radius;
    return gap < kTouching;
}

constexpr std::size_t kFewTriggers = 8;

const b2Transform& placementOf(const b2Fixture& f) {
    return f.GetBody()->GetTransform();
}

}  // namespace

// The solid shapes under one trigger, from Box2D's broad phase.
class SolidsUnderTrigger : public b2QueryCallback {
public:
    SolidsUnderTrigger(const Collider2D& trigger, const CollisionMatrix& matrix,
                       std::vector<std::uint64_t>& out)
        : trigger_(trigger),
          matrix_(matrix),
          out_(out),
          own_(trigger.ownerBody()),
          still_(trigger.standsStill()) {}

    bool ReportFixture(b2Fixture* f) override {
        const auto* other = reinterpret_cast<const Collider2D*>(f->GetUserData().pointer);
        b2Body* b = f->GetBody();
        if (!other || f->IsSensor() || b == own_)
            return true;
        // As with solid contacts, two bodies that never move never meet.
        if (still_ && standsStill(*b))
            return true;
        if (!matrix_.collides(trigger_.gameObject().layer(), other->gameObject().layer()))
            return true;
        const b2Fixture& self = *trigger_.fixture_;
        if (overlap(*self.GetShape(), *f->GetShape(), placementOf(self), b->GetTransform()))
            out_.push_back(ContactBuffer::key(trigger_.colliderId(), other->colliderId()));
        return true;
    }

private:
    const Collider2D& trigger_;
    const CollisionMatrix& matrix_;
    std::vector<std::uint64_t>& out_;
    const b2Body* own_;
    bool still_;
};

// The later triggers overlapping one trigger, from the triggers' own tree: each pair is found
// once, from the side with the smaller id.
class TriggersUnderTrigger {
public:
    TriggersUnderTrigger(const b2DynamicTree& tree, const Collider2D& trigger,
                         const CollisionMatrix& matrix, std::vector<std::uint64_t>& out)
        : tree_(tree), trigger_(trigger), matrix_(matrix), out_(out) {}

    bool QueryCallback(int proxyId) {
        const auto* other = static_cast<const Collider2D*>(tree_.GetUserData(proxyId));
        if (other->colliderId() <= trigger_.colliderId() ||
            other->ownerBody() == trigger_.ownerBody())
            return true;
        if (trigger_.standsStill() && other->standsStill())
            return true;
        if (!matrix_.collides(trigger_.gameObject().layer(), other->gameObject().layer()))
            return true;
        const b2Fixture& a = *trigger_.fixture_;
        const b2Fixture& b = *other->fixture_;
        if (overlap(*a.GetShape(), *b.GetShape(), placementOf(a), placementOf(b)))
            out_.push_back(ContactBuffer::key(trigger_.colliderId(), other->colliderId()));
        return true;
    }

private:
    const b2DynamicTree& tree_;
    const Collider2D& trigger_;
    const CollisionMatrix& matrix_;
    std::vector<std::uint64_t>& out_;
};

// The still triggers under one moving solid shape, from the triggers' own tree. A still
// trigger meets moving solids only, so asking around each of those (a handful on a board of
// hundreds of still pieces) finds every pair it has.
class StillTriggersOverSolid {
public:
    StillTriggersOverSolid(const b2DynamicTree& tree, const Collider2D& solid,
                           const CollisionMatrix& matrix, std::vector<std::uint64_t>& out)
        : tree_(tree), solid_(solid), matrix_(matrix), out_(out) {}

    bool QueryCallback(int proxyId) {
        const auto* trigger = static_cast<const Collider2D*>(tree_.GetUserData(proxyId));
        if (!trigger->standsStill() || trigger->ownerBody() == solid_.fixture_->GetBody())
            return true;
        if (!matrix_.collides(trigger->gameObject().layer(), solid_.gameObject().layer()))
            return true;
        const b2Fixture& t = *trigger->fixture_;
        const b2Fixture& f = *solid_.fixture_;
        if (overlap(*t.GetShape(), *f.GetShape(), placementOf(t), placementOf(f)))
            out_.push_back(ContactBuffer::key(trigger->colliderId(), solid_.colliderId()));
        return true;
    }

private:
    const b2DynamicTree& tree_;
    const Collider2D& solid_;
    const CollisionMatrix& matrix_;
    std::vector<std::uint64_t>& out_;
};

void TriggerAreas::stillsOverMovers(const CollisionMatrix& matrix,
                                    const std::vector<Rigidbody2D*>& movers,
                                    std::vector<std::uint64_t>& out) {
    // What each still trigger brings to a test is worked out once a step, not once a shape.
    stills_.clear();
    for (std::size_t i = 0; i < triggers_.size(); ++i) {
        const Collider2D& t = *triggers_[i];
        if (!t.standsStill())
            continue;
        const b2Fixture& tf = *t.fixture_;
        StillTrigger s{&t, bounds_[i], t.ownerBody(), matrix.mask(t.gameObject().layer()), false,
                       {}, 0};
        if (tf.GetType() == b2Shape::e_circle) {
            const auto& circle = static_cast<const b2CircleShape&>(*tf.GetShape());
            s.circle = true;
            s.centre = b2Mul(placementOf(tf), circle.m_p);
            s.radius = circle.m_radius;
        }
        stills_.push_back(s);
    }
    if (stills_.empty())
        return;
    for (const Rigidbody2D* rb : movers) {
        for (const Collider2D* solid : rb->colliders_) {
            if (solid->trigger_ || !solid->fixture_)
                continue;
            const b2Fixture& f = *solid->fixture_;
            const b2Body* body = f.GetBody();
            // Box2D's own box of the shape (over its last move) holds it wherever it now is;
            // the layer is the one its sync of this step took from its object.
            const b2AABB bounds = f.GetType() != b2Shape::e_chain && body->IsEnabled()
                                      ? f.GetAABB(0)
                                      : boundsOf(*solid);
            const std::uint32_t layerBit =
                CollisionMatrix::valid(solid->layer_) ? 1u << solid->layer_ : 0u;
            const bool circle = f.GetType() == b2Shape::e_circle;
            b2Vec2 centre{};
            float radius = 0;
            if (circle) {
                const auto& shape = static_cast<const b2CircleShape&>(*f.GetShape());
                centre = b2Mul(body->GetTransform(), shape.m_p);
                radius = shape.m_radius;
            }
            for (const StillTrigger& s : stills_) {
                if (!(s.layers & layerBit) || !b2TestOverlap(s.bounds, bounds) || s.body == body)
                    continue;
                const b2Fixture& tf = *s.trigger->fixture_;
                const bool overlaps =
                    circle && s.circle
                        ? b2Distance(s.centre, centre) - s.radius - radius < kTouching
                        : overlap(*tf.GetShape(), *f.GetShape(), placementOf(tf), placementOf(f));
                if (overlaps)
                    out.push_back(ContactBuffer::key(s.trigger->colliderId(), solid->colliderId()));
            }
        }
    }
}

b2AABB TriggerAreas::boundsOf(const Collider2D& trigger) {
    const b2Fixture& f = *trigger.fixture_;
    const b2Shape& shape = *f.GetShape();
    b2AABB bounds;
    shape.ComputeAABB(&bounds, placementOf(f), 0);
    for (int child = 1; child < shape.GetChildCount(); ++child) {
        b2AABB more;
        shape.ComputeAABB(&more, placementOf(f), child);
        bounds.Combine(more);
    }
    return bounds;
}

void TriggerAreas::add(Collider2D& trigger) {
    if (trigger.triggerProxy_ >= 0 || !trigger.fixture_)
        return;
    trigger.triggerProxy_ = tree_.CreateProxy(boundsOf(trigger), &trigger);
    trigger.triggerIndex_ = triggers_.size();
    triggers_.push_back(&trigger);
}

void TriggerAreas::remove(Collider2D& trigger) {
    if (trigger.triggerProxy_ < 0)
        return;
    tree_.DestroyProxy(trigger.triggerProxy_);
    trigger.triggerProxy_ = -1;
    const std::size_t i = trigger.triggerIndex_;
    if (i < triggers_.size() && triggers_[i] == &trigger) {
        triggers_[i] = triggers_.back();
        triggers_[i]->triggerIndex_ = i;
        triggers_.pop_back();
    }
}

void TriggerAreas::place() {
    bounds_.clear();
    for (Collider2D* c : triggers_) {
        c->followBody();
        bounds_.push_back(boundsOf(*c));
        tree_.MoveProxy(c->triggerProxy_, bounds_.back(), b2Vec2_zero);
    }
}

void TriggerAreas::findOverlaps(b2World& world, const CollisionMatrix& matrix,
                                const std::vector<Rigidbody2D*>& movers,
                                std::vector<std::uint64_t>& out) {
    place();
    if (triggers_.empty())
        return;
    // A world of a few triggers (the game has its play zone) tests their bounds one by one:
    // cheaper for each moving shape than a walk down the tree.
    if (triggers_.size() <= kFewTriggers) {
        stillsOverMovers(matrix, movers, out);
    } else {
        for (const Rigidbody2D* rb : movers) {
            for (const Collider2D* solid : rb->colliders_) {
                if (solid->trigger_ || !solid->fixture_)
                    continue;
                StillTriggersOverSolid stills(tree_, *solid, matrix, out);
                tree_.Query(&stills, boundsOf(*solid));
            }
        }
    }
    for (std::size_t i = 0; i < triggers_.size(); ++i) {
        const Collider2D& c = *triggers_[i];
        if (!c.standsStill()) {
            SolidsUnderTrigger solids(c, matrix, out);
            world.QueryAABB(&solids, bounds_[i]);
        }
        TriggersUnderTrigger triggers(tree_, c, matrix, out);
        tree_.Query(&triggers, bounds_[i]);
    }
}

}  // namespace engine
