/*
 * Starts a one-second tween of a canvas group's alpha to 1 when the component starts.
 */
#include "game/ui/UiGroupFadeIn.h"

#include "engine/scene/Engine.h"
#include "engine/ui/CanvasGroup.h"

namespace Halvo {

void UiGroupFadeIn::start() {
    if (!canvasGroup || !fadeInOnStart)
        return;
    // The lambdas capture this local pointer, not `this`, so they never read the component's
    // fields later.
    engine::CanvasGroup* group = canvasGroup;
    group->alpha = 0;
    engine::TweenPtr fade = engine().tweens().floatTo([group] { return group->alpha; },
                                                      [group](float a) { group->alpha = a; }, 1, 1,
                                                      &group->gameObject());
    if (ease)
        fade->setEase(*ease);
}

}  // namespace Halvo
