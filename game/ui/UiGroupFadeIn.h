#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace engine {
class CanvasGroup;
}

namespace Halvo {

/// Fades `canvasGroup` in from nothing over one second before its first frame.
class UiGroupFadeIn : public engine::Component {
public:
    engine::CanvasGroup* canvasGroup = nullptr;
    bool fadeInOnStart = true;
    std::optional<engine::Ease> ease;  // the tweens' default when not set

    void start() override;
};

}  // namespace Halvo
