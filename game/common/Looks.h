#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Halvo {

/// The look of a sprite as plain data: which picture and which colour. The window draws it;
/// the match only writes it.
class SpriteLook : public engine::Component {
public:
    const std::string& sprite() const { return sprite_; }
    void setSprite(std::string sprite) {
        if (sprite == sprite_)
            return;
        sprite_ = std::move(sprite);
        tellChanged();
    }
    engine::Color color() const { return color_; }
    void setColor(engine::Color color) {
        if (color == color_)
            return;
        color_ = color;
        tellChanged();
    }
    /// Called after the picture or the colour changed: the view that draws the look writes it
    /// then, so a look that stays as it is costs no frame anything.
    std::function<void()> changed;

private:
    void tellChanged() const {
        if (changed)
            changed();
    }
    std::string sprite_;
    engine::Color color_;
};

/// A blinking colour as plain data: the base colour and the seconds of one blink. The window
/// animates it.
class PulseLook : public engine::Component {
public:
    engine::Color baseColor;
    float duration = 0.5f;
};

}  // namespace Halvo
