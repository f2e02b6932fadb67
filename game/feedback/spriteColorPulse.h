#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace Halvo {

/// Makes a sprite pulse between its own colour and `colorPulse` while enabled (an element in
/// danger, the dock, the match); disabling puts the colour back.
class spriteColorPulse : public engine::Component {
public:
    engine::Color colorOriginal;
    engine::Color colorPulse{1, 0, 0, 1};
    float duration = 0.5f;
    engine::SpriteRenderer* thisRenderer = nullptr;

    /// Enables (recording the sprite's colour) or disables (restoring it); a call that matches
    /// the current state does nothing.
    void setActiveComponent(bool toEnable);

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
};

}  // namespace Halvo
