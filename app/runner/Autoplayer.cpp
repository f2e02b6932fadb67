#include "app/runner/Autoplayer.h"

#include <algorithm>
#include <cmath>

namespace halvo::app {

using engine::InputEvent;

Autoplayer::Autoplayer(std::uint32_t seed, engine::Vec2 screen)
    : random_(seed ^ 0x5eed5eedu), screen_(screen) {}

engine::Vec2 Autoplayer::pointAt(float degrees) const {
    const float radius = ringRadiusFraction * std::min(screen_.x, screen_.y);
    const float rad = degrees * 3.14159265f / 180.0f;
    return {screen_.x * 0.5f + radius * std::cos(rad), screen_.y * 0.5f + radius * std::sin(rad)};
}

void Autoplayer::poll(double realTime, std::vector<InputEvent>& out) {
    if (down_)
        drag(realTime, out);
    if (realTime >= nextChange_) {
        if (down_)
            release(realTime, out);
        else
            press(realTime, out);
    }
    lastPoll_ = realTime;
}

void Autoplayer::press(double now, std::vector<InputEvent>& out) {
    angle_ = random_.range(0.0f, 360.0f);
    way_ = random_.range(0, 2) == 0 ? -1.0f : 1.0f;
    down_ = true;
    nextChange_ = now + random_.range(0.4f, 1.6f);
    out.push_back({InputEvent::Type::TouchDown, 0, pointAt(angle_)});
}

void Autoplayer::drag(double now, std::vector<InputEvent>& out) {
    const float dt = static_cast<float>(now - lastPoll_);
    if (dt <= 0)
        return;
    angle_ = std::fmod(angle_ + way_ * degreesPerSecond * dt + 360.0f, 360.0f);
    out.push_back({InputEvent::Type::TouchMove, 0, pointAt(angle_)});
}

void Autoplayer::release(double now, std::vector<InputEvent>& out) {
    down_ = false;
    nextChange_ = now + random_.range(0.15f, 0.6f);
    out.push_back({InputEvent::Type::TouchUp, 0, pointAt(angle_)});
}

}  // namespace halvo::app
