/*
 * Ages and moves particles each frame, drops the dead ones, then spawns new ones at the owner's
 * current position. Drawing derives size and colour from age, so particles store neither.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Engine.h"

namespace engine {

void ParticleEmitter::emit(int count) {
    Vec2 origin = transform().position().xy();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        float angle = direction + random_.range(-0.5f, 0.5f) * spread;
        Particle p;
        p.position = origin;
        p.velocity = Vec2{startSpeed, 0}.rotated(angle);
        // The floor keeps the age / lifetime division in draw() defined.
        p.lifetime = std::max(startLifetime, 0.01f);
        particles_.push_back(p);
    }
}

void ParticleEmitter::simulate(float dt) {
    // Written as a negation so that NaN is rejected along with zero and negative steps.
    if (!(dt > 0))
        return;
    for (auto& p : particles_) {
        p.age += dt;
        p.position += p.velocity * dt;
    }
    // Removing the dead before emitting frees their places under maxParticles.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!emitting || emissionRate <= 0) {
        pending_ = 0;
        return;
    }
    // Carries fractions between frames: 30 per second at 0.016 s adds 0.48, so the third frame
    // reaches 1.44, emits one and keeps 0.44.
    pending_ += emissionRate * dt;
    int whole = static_cast<int>(pending_);
    pending_ -= static_cast<float>(whole);
    emit(whole);
}

void ParticleEmitter::update() {
    simulate(engine().clock().deltaTime());
}

Rect ParticleEmitter::worldBounds(const RenderContext&) const {
    Vec2 lo = transform().position().xy(), hi = lo;
    for (const auto& p : particles_) {
        lo = {std::min(lo.x, p.position.x), std::min(lo.y, p.position.y)};
        hi = {std::max(hi.x, p.position.x), std::max(hi.y, p.position.y)};
    }
    float pad = std::max(startSize, endSize) * 0.5f;
    return Rect::fromMinMax(lo - Vec2{pad, pad}, hi + Vec2{pad, pad});
}

void ParticleEmitter::draw(RenderContext& ctx) {
    for (const auto& p : particles_) {
        float t = clamp01(p.age / p.lifetime);
        float half = lerp(startSize, endSize, t) * 0.5f;
        if (half <= 0)
            continue;
        // World y points up, so the top left corner adds half to y.
        Vec2 a = ctx.toWindow(p.position + Vec2{-half, half});
        Vec2 b = ctx.toWindow(p.position + Vec2{half, -half});
        ctx.list.addQuad(sprite, {a, Vec2{b.x, a.y}, b, Vec2{a.x, b.y}}, {0, 0, 1, 1},
                         lerp(startColor, endColor, t));
    }
}

}  // namespace engine
