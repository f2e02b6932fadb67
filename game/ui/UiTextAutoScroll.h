#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
}

namespace Halvo {

/// Scrolls a text that is larger than its mask back and forth (vertically, or horizontally),
/// at `speed` canvas units a second, after `startDelay` each time it is shown. A text that
/// fits its mask (or overflows it by no more than `doNotStartUnderSize`) does not move.
class UiTextAutoScroll : public engine::Component {
public:
    engine::RectTransform* MaskRect = nullptr;
    engine::RectTransform* RectToScroll = nullptr;  // also what moves
    float speed = 50;
    engine::Ease ease = engine::Ease::InOutSine;
    engine::Vec2 gap{};
    bool RunOnEnable = true;
    float startDelay = 0.3f;
    float doNotStartUnderSize = 0;
    bool HorizontalInsteadOfVertical = false;
    engine::TweenPtr thisAnimation;

    /// Measures how far the text overflows its mask and starts the endless back-and-forth.
    void StartAnimation();

    void onEnable() override;
    void onDisable() override;

private:
    void animate(float engine::Vec2::*axis, float distance);
};

}  // namespace Halvo
