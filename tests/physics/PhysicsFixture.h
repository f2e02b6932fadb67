#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace physics_test {

using engine::BodyType;
using engine::CircleCollider2D;
using engine::Collision;
using engine::DistanceJoint2D;
using engine::GameObject;
using engine::Handle;
using engine::Rigidbody2D;
using engine::Vec2;
using engine::Vec3;

/// Writes every contact and trigger event its object receives as "hook:otherName" and keeps
/// the last Collision; `react` runs after each event, for tests that act inside callbacks.
class EventLog : public engine::Component {
public:
    explicit EventLog(std::vector<std::string>& journal) : journal_(journal) {}

    void onCollisionEnter(const Collision& c) override { note("enter", c); }
    void onTriggerEnter(const Collision& c) override { note("trigger-enter", c); }
    void onTriggerStay(const Collision& c) override { note("trigger-stay", c); }
    void onTriggerExit(const Collision& c) override { note("trigger-exit", c); }

    std::function<void(const std::string& hook, const Collision&)> react;
    Collision last;

private:
    void note(const std::string& hook, const Collision& c) {
        journal_.push_back(gameObject().name() + ":" + hook + ":" + c.otherName);
        last = c;
        if (react)
            react(hook, c);
    }
    std::vector<std::string>& journal_;
};

/// An engine with a physics world and helpers to place circles. One tick is one fixed step.
class PhysicsTest : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;

    engine::Engine engine;
    engine::PhysicsWorld world{engine};
    std::vector<std::string> journal;

    /// A circle body of `radius` at `position`, with an event log.
    GameObject* ball(const std::string& name, Vec2 position, float radius = 0.5f,
                     BodyType type = BodyType::Dynamic, GameObject* parent = nullptr) {
        GameObject* o = engine.createObject(name, parent);
        o->transform().setPosition(Vec3{position});
        auto* rb = o->addComponent<Rigidbody2D>();
        rb->setBodyType(type);
        o->addComponent<CircleCollider2D>()->setRadius(radius);
        o->addComponent<EventLog>(journal);
        return o;
    }
    /// A static trigger circle without a body (a trigger area).
    GameObject* area(const std::string& name, Vec2 position, float radius) {
        GameObject* o = engine.createObject(name);
        o->transform().setPosition(Vec3{position});
        auto* c = o->addComponent<CircleCollider2D>();
        c->setRadius(radius);
        c->setTrigger(true);
        o->addComponent<EventLog>(journal);
        return o;
    }
    static Rigidbody2D* body(GameObject* o) { return o->getComponent<Rigidbody2D>(); }
    static EventLog* log(GameObject* o) { return o->getComponent<EventLog>(); }
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            engine.tick(kStep);
    }
    int count(const std::string& entry) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
    }
};

}  // namespace physics_test
