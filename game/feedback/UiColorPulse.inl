#pragma once

#include "engine/scene/Engine.h"
#include "game/feedback/PingPong.h"

namespace Halvo {

template <typename TargetType>
float UiColorPulse<TargetType>::now() const {
    return static_cast<float>(engine().clock().time());
}

template <typename TargetType>
float UiColorPulse<TargetType>::pingPong(float t, float length) {
    return PingPong(t, length);
}

}  // namespace Halvo
