#include "game/feedback/CameraShake.h"

#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"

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
    if (_instance == this)
        _instance = nullptr;
}

engine::Vec3 CameraShake::insideUnitSphere() {
    auto& rnd = engine().random();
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
    if (s->running_ && s->engine().scheduler().isRunning(s->running_)) {
        s->stopRoutine(s->running_);
        s->camTransform->setLocalPosition(s->_originalPos);
    }
    s->running_ = s->startRoutine(s->shaking(duration, amount));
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

}  // namespace Halvo
