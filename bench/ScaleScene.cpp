#include "bench/ScaleScene.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace bench {

using engine::Vec2;

namespace {
constexpr float kRadius = 0.5f;
constexpr float kSpawnRadius = 14.0f;
constexpr float kLaunchSpeed = 6.0f;
constexpr float kGoldenAngle = 137.50776f;

// Turns the board a fixed angle per frame, as the hold control does.
class Spinner : public engine::Component {
public:
    void update() override { transform().rotate(kTurnPerStep); }
};

// Sends its flyer back to its spawn point and launches it at the board again, periodically.
class Relauncher : public engine::Component {
public:
    Relauncher(Vec2 spawn, int phase) : spawn_(spawn), phase_(phase) {}
    void fixedUpdate() override {
        if ((engine().clock().fixedStepCount() + phase_) % kRelaunchPeriod != 0)
            return;
        transform().setPosition(engine::Vec3{spawn_});
        auto* rb = gameObject().getComponent<engine::Rigidbody2D>();
        rb->setVelocity({0, 0});
        rb->addForce(ScaleLayout::launchVelocity(spawn_) * (rb->mass() / kStep));
    }

private:
    Vec2 spawn_;
    int phase_;
};
}  // namespace

ScaleLayout::ScaleLayout(int count) {
    const int dockedCount = count / 2;
    // Rings around the centre, each as full as its circumference allows.
    for (float r = 1.5f; static_cast<int>(docked.size()) < dockedCount; r += 2 * kRadius) {
        const int onRing = static_cast<int>(2 * engine::kPi * r / (2 * kRadius));
        for (int i = 0; i < onRing && static_cast<int>(docked.size()) < dockedCount; ++i)
            docked.push_back(Vec2{r, 0}.rotated(360.0f * i / onRing));
    }
    for (int i = 0; i < count - dockedCount; ++i)
        spawns.push_back(Vec2{kSpawnRadius + (i % 4), 0}.rotated(kGoldenAngle * i));
}

Vec2 ScaleLayout::launchVelocity(Vec2 spawn) {
    return (Vec2{} - spawn).normalized() * kLaunchSpeed;
}

// ---- on the engine ----

EngineScale::EngineScale(int count)
    : engine_(std::make_unique<engine::Engine>()),
      world_(std::make_unique<engine::PhysicsWorld>(*engine_)) {
    const ScaleLayout layout(count);
    engine::GameObject* rotator = engine_->createObject("Rotator");
    rotator->addComponent<Spinner>();
    for (Vec2 p : layout.docked) {
        engine::GameObject* o = engine_->createObject("docked", rotator);
        o->setLayer(10);
        o->transform().setLocalPosition(engine::Vec3{p});
        o->addComponent<engine::Rigidbody2D>()->setBodyType(engine::BodyType::Static);
        o->addComponent<engine::CircleCollider2D>()->setRadius(kRadius);
    }
    for (std::size_t i = 0; i < layout.spawns.size(); ++i) {
        engine::GameObject* o = engine_->createObject("flyer");
        o->setLayer(10);
        o->transform().setPosition(engine::Vec3{layout.spawns[i]});
        o->addComponent<engine::Rigidbody2D>();
        o->addComponent<engine::CircleCollider2D>()->setRadius(kRadius);
        o->addComponent<Relauncher>(layout.spawns[i], static_cast<int>(i * 7));
    }
    engine::GameObject* zone = engine_->createObject("OutOfPlayZone");
    auto* area = zone->addComponent<engine::CircleCollider2D>();
    area->setRadius(kSpawnRadius - 3);
    area->setTrigger(true);
}

EngineScale::~EngineScale() {
    world_.reset();
    engine_.reset();
}

void EngineScale::frame() {
    engine_->tick(kStep);
}

int EngineScale::bodyCount() const {
    return world_->bodyCount();
}

// ---- in Box2D alone ----

RawScale::RawScale(int count) : world_(std::make_unique<b2World>(b2Vec2(0, 0))) {
    const ScaleLayout layout(count);
    b2CircleShape circle;
    circle.m_radius = kRadius;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = 1;
    // Docked bodies are carried round by velocity, as the engine carries its static bodies.
    for (Vec2 p : layout.docked) {
        b2BodyDef def;
        def.type = b2_kinematicBody;
        def.position.Set(p.x, p.y);
        docked_.push_back(world_->CreateBody(&def));
        docked_.back()->CreateFixture(&fixture);
        dockedLocal_.push_back(p);
    }
    for (Vec2 p : layout.spawns) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(p.x, p.y);
        flyers_.push_back(world_->CreateBody(&def));
        flyers_.back()->CreateFixture(&fixture);
        spawns_.push_back(p);
    }
}

RawScale::~RawScale() = default;

void RawScale::step() {
    ++steps_;
    for (std::size_t i = 0; i < flyers_.size(); ++i) {
        if ((steps_ + static_cast<long>(i) * 7) % kRelaunchPeriod != 0)
            continue;
        const Vec2 v = ScaleLayout::launchVelocity(spawns_[i]);
        flyers_[i]->SetTransform(b2Vec2(spawns_[i].x, spawns_[i].y), 0);
        flyers_[i]->SetLinearVelocity(b2Vec2(v.x, v.y));
        flyers_[i]->SetAwake(true);
    }
    angle_ += kTurnPerStep;
    for (std::size_t i = 0; i < docked_.size(); ++i) {
        const Vec2 p = dockedLocal_[i].rotated(angle_);
        const b2Vec2 shift = b2Vec2(p.x, p.y) - docked_[i]->GetPosition();
        docked_[i]->SetLinearVelocity((1.0f / kStep) * shift);
        docked_[i]->SetAngularVelocity((angle_ * engine::kDeg2Rad - docked_[i]->GetAngle()) /
                                       kStep);
    }
    world_->Step(kStep, 8, 3);
}

int RawScale::bodyCount() const {
    return world_->GetBodyCount();
}

}  // namespace bench
