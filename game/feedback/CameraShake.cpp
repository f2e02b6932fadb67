/*
 * Moves a camera transform around the rest position captured in awake(). The static Shake() goes
 * through the current instance, stops a routine under way and starts either the jumping or the
 * gliding one, which zeroes running_ when it ends. Positions are written as rest position plus
 * offset, so offsets do not pile up from frame to frame. The glide's progress lives in fields, not
 * in the routine, so a replacement sway can pick it up halfway.
 */
#include "game/feedback/CameraShake.h"

#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "game/feedback/ReducedFlashes.h"

namespace Halvo {

void CameraShake::awake() {
    if (!camTransform) {
        if (engine::Camera* cam = engine::Camera::main(engine()))
            camTransform = &cam->transform();
    }
    if (camTransform)
        _originalPos = camTransform->localPosition();
    _instance = this;
}

void CameraShake::onDestroy() {
    // Destroying an older shake must not cut off a newer one that has taken its place.
    if (_instance == this)
        _instance = nullptr;
}

engine::Vec3 CameraShake::insideUnitSphere() {
    auto& rnd = engine().random();
    // Draws from the enclosing cube until a point lands in the unit ball, which spreads the points
    // evenly. About 52 % of the draws pass, so two rounds are typical.
    for (;;) {
        engine::Vec3 p{rnd.range(-1.0f, 1.0f), rnd.range(-1.0f, 1.0f), rnd.range(-1.0f, 1.0f)};
        if (p.length() <= 1)
            return p;
    }
}

void CameraShake::Shake(float duration, float amount) {
    CameraShake* s = _instance;
    if (!s)
        return;
    if (!s->camTransform) {
        engine::Camera* cam = engine::Camera::main(s->engine());
        if (!cam)
            return;
        s->camTransform = &cam->transform();
    }
    const bool reduced = ReducedFlashes::On();
    if (s->running_ && s->engine().scheduler().isRunning(s->running_)) {
        s->stopRoutine(s->running_);
        // The stopped routine never reaches its own reset. A sway skips this one, since it would
        // show as a jump.
        if (!reduced)
            s->camTransform->setLocalPosition(s->_originalPos);
    }
    s->running_ =
        s->startRoutine(reduced ? s->swaying(duration, amount) : s->shaking(duration, amount));
}

engine::Routine CameraShake::shaking(float duration, float amount) {
    const engine::Clock& clock = engine().clock();
    double end = clock.time() + duration;
    while (clock.time() < end) {
        camTransform->setLocalPosition(_originalPos + insideUnitSphere() * amount);
        co_await engine::nextFrame();
    }
    camTransform->setLocalPosition(_originalPos);
    running_ = 0;
}

void CameraShake::sway(double now, float amount, bool last) {
    const double interval = ReducedFlashes::kMinInterval;
    // A new glide begins at the offset the camera has now. With an interval of 0.4 s, k is 0.25
    // after 0.1 s.
    if (!swaying_ || now - swayStart_ >= interval) {
        swayFrom_ = camTransform->localPosition() - _originalPos;
        swayTo_ = last ? engine::Vec3{} : insideUnitSphere() * amount;
        swayStart_ = now;
        swaying_ = true;
    }
    const float k = engine::clamp01(static_cast<float>((now - swayStart_) / interval));
    camTransform->setLocalPosition(_originalPos + swayFrom_ + (swayTo_ - swayFrom_) * k);
}

engine::Routine CameraShake::swaying(float duration, float amount) {
    const engine::Clock& clock = engine().clock();
    double end = clock.time() + duration;
    while (clock.time() < end) {
        sway(clock.time(), amount, false);
        co_await engine::nextFrame();
    }
    // Glide home instead of jumping there, once the glide under way has run its course.
    const double interval = ReducedFlashes::kMinInterval;
    bool headingHome = false;
    for (;;) {
        const double now = clock.time();
        if (headingHome && now - swayStart_ >= interval)
            break;
        // Turns for home only when the current glide is over. For a duration of 1 s, glides start
        // at about 0, 0.4 and 0.8; the one home starts at 1.2 and ends at 1.6.
        if (!swaying_ || now - swayStart_ >= interval)
            headingHome = true;
        sway(now, amount, headingHome);
        co_await engine::nextFrame();
    }
    camTransform->setLocalPosition(_originalPos);
    running_ = 0;
    swaying_ = false;
}

}  // namespace Halvo
