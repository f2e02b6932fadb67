#pragma once

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

namespace engine {

/// A simple particle effect (the element trail, sparks, a starfield): particles leave the
/// object's world position at `emissionRate` per game second with a random direction within
/// `spread` degrees around `direction`, live `startLifetime` seconds, and shrink from
/// `startSize` to `endSize` while fading from `startColor` to `endColor`. Particles live in the
/// world, so a moving emitter leaves a trail.
class ParticleEmitter : public Renderer {
public:
    std::string sprite = "spark";
    bool emitting = true;
    float emissionRate = 30;     // per game second
    float startLifetime = 0.6f;  // game seconds
    float startSpeed = 0.4f;     // world units per second
    float startSize = 0.25f;     // world units
    float endSize = 0;
    Color startColor = Color::white();
    Color endColor{1, 1, 1, 0};
    float direction = 90;  // degrees, counter-clockwise from +x
    float spread = 360;    // degrees
    int maxParticles = 256;

    struct Particle {
        Vec2 position, velocity;
        float age = 0, lifetime = 1;
    };

    /// Starts emitting again.
    void play() { emitting = true; }
    /// Stops emitting; living particles finish their lives.
    void stop() { emitting = false; }
    /// Removes every living particle at once.
    void clear() { particles_.clear(); }
    /// Emits `count` particles at once (up to `maxParticles`).
    void emit(int count);
    /// Advances the particles by `dt` game seconds; update() calls it with the frame's time.
    void simulate(float dt);
    const std::vector<Particle>& particles() const { return particles_; }
    /// Reseeds the emitter's own random source (direction jitter), for reproducible tests.
    void reseed(std::uint32_t seed) { random_.reseed(seed); }

    void update() override;
    Rect worldBounds(const RenderContext& ctx) const override;
    void draw(RenderContext& ctx) override;

private:
    std::vector<Particle> particles_;
    float pending_ = 0;
    RandomSource random_{7};
};

}  // namespace engine
