/*
 * Checks how the emitter creates, ages and retires particles. The tests call simulate with chosen
 * steps instead of ticking the engine, and a fixed seed makes runs repeatable.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Engine.h"

using namespace engine;

namespace {

ParticleEmitter* makeEmitter(Engine& e) {
    auto* p = e.createObject("trail")->addComponent<ParticleEmitter>();
    p->reseed(1);
    return p;
}

}  // namespace

TEST(ParticleEmitter, EmitsAtItsRateAndRetiresParticlesAtTheEndOfTheirLives) {
    Engine e;
    ParticleEmitter* p = makeEmitter(e);
    p->emissionRate = 10;
    p->startLifetime = 1;
    for (int i = 0; i < 5; ++i)
        p->simulate(0.1f);
    EXPECT_EQ(p->particles().size(), 5u);
    p->stop();
    // After five steps the oldest particle is about 0.4 old and the next 0.3; adding 0.65 gives
    // 1.05 and 0.95.
    p->simulate(0.65f);  // only the first one has lived its full second
    EXPECT_EQ(p->particles().size(), 4u);
    p->simulate(1);
    EXPECT_TRUE(p->particles().empty());
}

TEST(ParticleEmitter, ParticlesStayInTheWorldWhenTheEmitterMoves) {
    Engine e;
    ParticleEmitter* p = makeEmitter(e);
    // With automatic emission off and no speed, the one particle moves only if the emitter drags
    // it along.
    p->emitting = false;
    p->startSpeed = 0;
    p->emit(1);
    p->transform().setPosition({3, 0, 0});
    p->simulate(0.1f);
    EXPECT_EQ(p->particles()[0].position, (Vec2{0, 0}));
}

TEST(ParticleEmitter, NeverHoldsMoreThanItsLimit) {
    Engine e;
    ParticleEmitter* p = makeEmitter(e);
    p->maxParticles = 4;
    p->emit(10);
    EXPECT_EQ(p->particles().size(), 4u);
}

TEST(ParticleEmitter, NonPositiveOrNonFiniteStepsChangeNothing) {
    Engine e;
    ParticleEmitter* p = makeEmitter(e);
    p->emit(2);
    auto before = p->particles()[0].age;
    p->simulate(-1);
    // A NaN added to an age would stay, and that particle would never compare as expired.
    p->simulate(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(p->particles().size(), 2u);
    EXPECT_EQ(p->particles()[0].age, before);
}
