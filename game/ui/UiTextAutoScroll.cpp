/*
 * Measures a text against its mask and runs an endless yoyo tween on its anchored position.
 * `thisAnimation` holds the one running tween, which a restart or hiding kills.
 */
#include "game/ui/UiTextAutoScroll.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/ui/RectTransform.h"

namespace Halvo {

void UiTextAutoScroll::onEnable() {
    if (RunOnEnable)
        invoke(startDelay, [this] { StartAnimation(); });
}

void UiTextAutoScroll::onDisable() {
    // Back to where the text started, ready for the next showing.
    if (thisAnimation) {
        // The rewind must come before the kill, while the tween can still move the text.
        thisAnimation->goTo(0);
        thisAnimation->kill();
        thisAnimation = nullptr;
    }
}

void UiTextAutoScroll::StartAnimation() {
    if (thisAnimation) {
        thisAnimation->kill();
        thisAnimation = nullptr;
    }
    if (!MaskRect || !RectToScroll)
        return;
    const engine::Rect text = RectToScroll->rect(), mask = MaskRect->rect();
    gap = {text.w - mask.w, text.h - mask.h};
    // A horizontal scroller whose width fits still goes on to the vertical test.
    if (HorizontalInsteadOfVertical && gap.x > doNotStartUnderSize) {
        animate(&engine::Vec2::x, -gap.x);
    } else if (gap.y > doNotStartUnderSize) {
        engine::Log::message("{} / {} (distance/speed) -> {}", gap.y, speed, gap.y / speed);
        engine::Log::message("{} / {} (speed/distance) -> {}", speed, gap.y, speed / gap.y);
        animate(&engine::Vec2::y, gap.y);
    }
}

// `axis` picks x or y, so one tween serves both directions. A text 300 wide in a mask of 200 gets
// distance -100, which at speed 50 takes 2 seconds each way.
void UiTextAutoScroll::animate(float engine::Vec2::*axis, float distance) {
    // Also keeps the division below from a zero speed.
    if (speed <= 0)
        return;
    engine::RectTransform* moving = RectToScroll;
    const float from = moving->anchoredPosition.*axis;
    const float duration = (distance < 0 ? -distance : distance) / speed;
    thisAnimation =
        engine().tweens().floatTo([moving, axis] { return moving->anchoredPosition.*axis; },
                                  [moving, axis](float v) { moving->anchoredPosition.*axis = v; },
                                  from + distance, duration, &moving->gameObject());
    thisAnimation->setEase(ease).setLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace Halvo
