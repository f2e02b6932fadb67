#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Halvo {

/// The look of a sprite as plain data: which picture and which colour. The window draws it;
/// the match only writes it.
class SpriteLook : public engine::Component {
public:
    std::string sprite;
    engine::Color color;
};

/// A blinking colour as plain data: the base colour and the seconds of one blink. The window
/// animates it.
class PulseLook : public engine::Component {
public:
    engine::Color baseColor;
    float duration = 0.5f;
};

}  // namespace Halvo
