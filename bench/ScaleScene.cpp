#include "bench/ScaleScene.h"

#include <box2d/box2d.h>

#include <algorithm>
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
// Landing flyers start this far outside the board's edge, so that a flight takes the same time
// at every size; bouncing ones start on a ring of a fixed radius.
constexpr float kSpawnGap = 6.0f;
constexpr float kCrowdSpawnRadius = 14.0f;
constexpr float kLaunchSpeed = 6.0f;
constexpr float kGoldenAngle = 137.50776f;

// Turns the board a fixed angle per frame, as the hold control does.
class Spinner : public engine::Component {
public:
    void update() override { transform().rotate(kTurnPerStep); }
};

// Launches its body at the board from its start when its schedule says; a landing flyer is
// taken off by its first touch of the board, to fly again at the next step.
class Flyer : public engine::Component {
public:
    Flyer(Vec2 spawn, std::size_t index, Flyers mode)
        : spawn_(spawn), schedule_(index, mode), lands_(mode == Flyers::Land) {}

    void fixedUpdate() override {
        const bool landed = landed_;
        landed_ = false;
        if (!schedule_.due(engine().clock().fixedStepCount(), landed))
            return;
        auto* rb = gameObject().getComponent<engine::Rigidbody2D>();
        transform().setPosition(engine::Vec3{spawn_});
        rb->setVelocity({0, 0});
        rb->addForce(ScaleLayout::launchVelocity(spawn_) * (rb->mass() / kStep));
    }

    void onCollisionEnter(const engine::Collision& c) override {
        // Only the board holds a flyer, not another flyer.
        const auto* other = c.other ? c.other->getComponent<engine::Rigidbody2D>() : nullptr;
        if (lands_ && other && other->bodyType() == engine::BodyType::Static)
            landed_ = true;
    }

private:
    Vec2 spawn_;
    LaunchSchedule schedule_;
    bool lands_;
    bool landed_ = false;
};
}  // namespace

namespace {
// Rings around the centre, each as full as its circumference allows: the places of the first
// `count` docked elements, and the radius of the last ring used.
float fillRings(int count, std::vector<Vec2>* places) {
    float r = 1.5f;
    for (int placed = 0;; r += 2 * kRadius) {
        const int onRing = static_cast<int>(2 * engine::kPi * r / (2 * kRadius));
        for (int i = 0; i < onRing && placed < count; ++i, ++placed) {
            if (places)
                places->push_back(Vec2{r, 0}.rotated(360.0f * i / onRing));
        }
        if (placed >= count)
            return r;
    }
}
}  // namespace

ScaleLayout::ScaleLayout(int count, Flyers flyers) {
    const int flying = flyers == Flyers::Land ? std::min(kBoardFlyers, count) : count - count / 2;
    edge = fillRings(count - flying, &docked) + kRadius;
    const float start = flyers == Flyers::Land ? edge + kSpawnGap : kCrowdSpawnRadius;
    zoneRadius = flyers == Flyers::Land ? edge + 3 : kCrowdSpawnRadius - 3;
    for (int i = 0; i < flying; ++i)
        spawns.push_back(Vec2{start + (i % 4), 0}.rotated(kGoldenAngle * i));
}

Vec2 ScaleLayout::launchVelocity(Vec2 spawn) {
    return (Vec2{} - spawn).normalized() * kLaunchSpeed;
}

bool ScaleLayout::launchesAt(long step, std::size_t index) {
    return (step + static_cast<long>(index) * 7) % kRelaunchPeriod == 0;
}

bool LaunchSchedule::due(long step, bool landed) {
    if (mode_ == Flyers::Bounce || !launched_) {
        if (!ScaleLayout::launchesAt(step, index_))
            return false;
        launched_ = true;
        return true;
    }
    return landed;
}

// ---- on the engine ----

EngineScale::EngineScale(int count, Flyers flyers)
    : engine_(std::make_unique<engine::Engine>()),
      world_(std::make_unique<engine::PhysicsWorld>(*engine_)) {
    const ScaleLayout layout(count, flyers);
    engine::GameObject* rotator = engine_->createObject("Rotator");
    rotator->addComponent<Spinner>();
    world_->setFrame(rotator);  // as the gameplay scene does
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
        o->addComponent<Flyer>(layout.spawns[i], i, flyers);
    }
    engine::GameObject* zone = engine_->createObject("OutOfPlayZone");
    auto* area = zone->addComponent<engine::CircleCollider2D>();
    area->setRadius(layout.zoneRadius);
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

// Notes the flyers that touched the board during a step.
class RawScale::Landings : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override {
        b2Body* a = contact->GetFixtureA()->GetBody();
        b2Body* b = contact->GetFixtureB()->GetBody();
        if (a->GetType() == b2_dynamicBody && b->GetType() != b2_dynamicBody)
            landed.push_back(a);
        if (b->GetType() == b2_dynamicBody && a->GetType() != b2_dynamicBody)
            landed.push_back(b);
    }
    std::vector<b2Body*> landed;
};

RawScale::RawScale(int count, Flyers flyers)
    : world_(std::make_unique<b2World>(b2Vec2(0, 0))), landings_(std::make_unique<Landings>()) {
    const ScaleLayout layout(count, flyers);
    b2CircleShape circle;
    circle.m_radius = kRadius;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = 1;
    // The board's axes are the simulation's: a docked body stays where it was made.
    for (Vec2 p : layout.docked) {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(p.x, p.y);
        world_->CreateBody(&def)->CreateFixture(&fixture);
    }
    for (std::size_t i = 0; i < layout.spawns.size(); ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(layout.spawns[i].x, layout.spawns[i].y);
        def.userData.pointer = i + 1;
        Flyer f(i, flyers);
        f.body = world_->CreateBody(&def);
        f.body->CreateFixture(&fixture);
        f.spawn = layout.spawns[i];
        flyers_.push_back(f);
    }
    if (flyers == Flyers::Land)
        world_->SetContactListener(landings_.get());
}

RawScale::~RawScale() = default;

void RawScale::launch(Flyer& f) {
    // The start and the launch are in the world; Box2D holds them in the board's axes.
    const Vec2 at = f.spawn.rotated(-angle_);
    const Vec2 v = ScaleLayout::launchVelocity(f.spawn).rotated(-angle_);
    f.body->SetTransform(b2Vec2(at.x, at.y), -angle_ * engine::kDeg2Rad);
    f.body->SetLinearVelocity(b2Vec2(v.x, v.y));
    f.body->SetAngularVelocity(0);
    f.body->SetAwake(true);
}

void RawScale::turnAxes() {
    const float c = std::cos(kTurnPerStep * engine::kDeg2Rad);
    const float s = std::sin(kTurnPerStep * engine::kDeg2Rad);
    // The board turns about the world's origin: into its new axes a point turns back.
    const auto back = [c, s](b2Vec2 p) { return b2Vec2(p.x * c + p.y * s, p.y * c - p.x * s); };
    for (Flyer& f : flyers_) {
        b2Body& b = *f.body;
        b.SetTransform(back(b.GetPosition()), b.GetAngle() - kTurnPerStep * engine::kDeg2Rad);
        b.SetLinearVelocity(back(b.GetLinearVelocity()));
        b.SetAwake(true);
    }
}

void RawScale::step() {
    ++steps_;
    angle_ += kTurnPerStep;
    turnAxes();
    for (Flyer& f : flyers_) {
        const bool landed = f.landed;
        f.landed = false;
        if (f.schedule.due(steps_, landed))
            launch(f);
    }
    world_->Step(kStep, 8, 3);
    for (b2Body* b : landings_->landed)
        flyers_[b->GetUserData().pointer - 1].landed = true;
    landings_->landed.clear();
}

int RawScale::bodyCount() const {
    return world_->GetBodyCount();
}

}  // namespace bench
