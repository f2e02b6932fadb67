#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Transform.h"

namespace Halvo {

/// Turns its object at a constant speed about z, on game time.
class ConstantSpin : public engine::Component {
public:
    float degreesPerSecond = 0;

    void update() override { transform().rotate(degreesPerSecond * engine().clock().deltaTime()); }
};

}  // namespace Halvo
