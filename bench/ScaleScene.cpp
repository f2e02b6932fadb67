#include "bench/ScaleScene.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace bench {

using engine::Vec2;

namespace {
// An element as the game makes one: a circle of half a unit on an object at the benchmark
// match's element size, of the game's mass and damping.
constexpr float kColliderRadius = 0.5f;
constexpr float kElementScale = 0.6f;
constexpr float kRadius = kColliderRadius * kElementScale;
constexpr float kElementMass = 0.2f;
constexpr float kElementDamping = 0.5f;
// Two docked elements touching are held at this share of their radii's sum, as the game's glue.
constexpr float kJointShare = 0.98f;
// Centres closer than this (of the diameter) touch on the rings' layout.
constexpr float kTouchShare = 1.2f;
// Landing flying elements start this far outside the board's edge, so that a flight takes the same
// time at every size; bouncing ones start on a ring of a fixed radius.
constexpr float kSpawnGap = 6.0f;
constexpr float kCrowdSpawnRadius = 14.0f;
constexpr float kLaunchSpeed = 6.0f;
constexpr float kGoldenAngle = 137.50776f;
constexpr float kFirstRing = 1.5f;  // the radius of the ring of elements on the dock

// Turns the board a fixed angle per frame, as the hold control does.
class Spinner : public engine::Component {
public:
    void update() override { transform().rotate(kTurnPerStep); }
};

// Launches its body at the board from its start when its schedule says; a landing flying element is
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
        // Only the board holds a flying element, not another flying element.
        if (lands_ && c.other && !c.other->getComponent<Flyer>())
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
    float r = kFirstRing;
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
    // The first ring touches the dock: static, as the game makes what touches the dock. The
    // others touch only elements: dynamic, held by a joint to each element they touch.
    for (Vec2 p : docked)
        onDock.push_back(p.length() < kFirstRing + kRadius);
    for (std::size_t i = 0; i < docked.size(); ++i) {
        for (std::size_t j = i + 1; j < docked.size(); ++j) {
            const bool touch = (docked[i] - docked[j]).length() < 2 * kRadius * kTouchShare;
            if (touch && !(onDock[i] && onDock[j]))
                joints.emplace_back(i, j);
        }
    }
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

namespace {
engine::GameObject* element(engine::Engine& e, const char* name, engine::GameObject* parent) {
    engine::GameObject* o = e.createObject(name, parent);
    o->setLayer(10);
    o->transform().setLocalScale({kElementScale, kElementScale, kElementScale});
    auto* rb = o->addComponent<engine::Rigidbody2D>();
    rb->setGravityScale(0);
    rb->setMass(kElementMass);
    rb->setLinearDamping(kElementDamping);
    o->addComponent<engine::CircleCollider2D>()->setRadius(kColliderRadius);
    return o;
}
}  // namespace

EngineScale::EngineScale(int count, Flyers flyers)
    : engine_(std::make_unique<engine::Engine>()),
      world_(std::make_unique<engine::PhysicsWorld>(*engine_)) {
    const ScaleLayout layout(count, flyers);
    engine::GameObject* rotator = engine_->createObject("Rotator");
    rotator->addComponent<Spinner>();
    world_->setFrame(rotator);  // as the gameplay scene does
    std::vector<engine::Rigidbody2D*> board;
    for (std::size_t i = 0; i < layout.docked.size(); ++i) {
        engine::GameObject* o = element(*engine_, "docked", rotator);
        o->transform().setLocalPosition(engine::Vec3{layout.docked[i]});
        auto* rb = o->getComponent<engine::Rigidbody2D>();
        if (layout.onDock[i])
            rb->setBodyType(engine::BodyType::Static);
        board.push_back(rb);
    }
    for (auto [a, b] : layout.joints) {
        auto* joint = board[a]->gameObject().addComponent<engine::DistanceJoint2D>();
        joint->setConnectedBody(board[b]);
        joint->setAutoConfigureDistance(false);
        joint->setDistance(2 * kRadius * kJointShare);
    }
    for (std::size_t i = 0; i < layout.spawns.size(); ++i) {
        engine::GameObject* o = element(*engine_, "flyer", nullptr);
        o->transform().setPosition(engine::Vec3{layout.spawns[i]});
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

// Notes the flying elements that touched the board during a step.
class RawScale::Landings : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override {
        b2Body* a = contact->GetFixtureA()->GetBody();
        b2Body* b = contact->GetFixtureB()->GetBody();
        // Flying elements carry their number plus one; the board's bodies carry none.
        const bool flyerA = a->GetUserData().pointer != 0, flyerB = b->GetUserData().pointer != 0;
        if (flyerA && !flyerB)
            landed.push_back(a);
        if (flyerB && !flyerA)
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
    fixture.density = kElementMass / (engine::kPi * kRadius * kRadius);
    // The board's axes are the simulation's: a docked body is made where it sits on the board.
    std::vector<b2Body*> board;
    for (std::size_t i = 0; i < layout.docked.size(); ++i) {
        b2BodyDef def;
        def.type = layout.onDock[i] ? b2_staticBody : b2_dynamicBody;
        def.position.Set(layout.docked[i].x, layout.docked[i].y);
        def.linearDamping = kElementDamping;
        board.push_back(world_->CreateBody(&def));
        board.back()->CreateFixture(&fixture);
        if (!layout.onDock[i])
            joined_.push_back(board.back());
    }
    for (auto [a, b] : layout.joints) {
        b2DistanceJointDef def;
        def.bodyA = board[a];
        def.bodyB = board[b];
        def.length = def.minLength = def.maxLength = 2 * kRadius * kJointShare;
        world_->CreateJoint(&def);
    }
    for (std::size_t i = 0; i < layout.spawns.size(); ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.linearDamping = kElementDamping;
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
    // What the board carries keeps its place in the axes; its motion turns with them, and it
    // wakes, as everything the turning board moves past must.
    for (b2Body* b : joined_) {
        b->SetLinearVelocity(back(b->GetLinearVelocity()));
        b->SetAwake(true);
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
