/*
 * Builds a new tween sequence on each enable: a wait, a fade of the group's alpha and, if asked
 * for, the destruction of the component's own object.
 */
#include "game/ui/CanvasGroupDelayDisplay.h"

#include "engine/scene/Engine.h"
#include "engine/ui/CanvasGroup.h"

namespace Halvo {

void CanvasGroupDelayDisplay::onEnable() {
    if (!canvasGroup)
        return;
    if (running_)
        running_->kill();  // shown again before the last fade ended: start over
    engine::CanvasGroup* group = canvasGroup;
    // Set at once, so the group keeps its starting look through the delay: a fade in waits at 0
    // and then climbs to 1.
    group->alpha = hideInsteadOfShow ? 1.0f : 0.0f;
    engine::TweenManager& tweens = engine().tweens();
    engine::SequencePtr sequence = tweens.sequence(&gameObject());
    running_ = sequence;
    sequence->appendInterval(startDelay);
    sequence->append(
        tweens.floatTo([group] { return group->alpha; }, [group](float a) { group->alpha = a; },
                       hideInsteadOfShow ? 0.0f : 1.0f, durationInSeconds, &group->gameObject()));
    if (hideInsteadOfShow && destroyAfterHiding) {
        engine::GameObject* own = &gameObject();
        sequence->appendCallback([own] { own->engine().destroy(own); });
    }
}

}  // namespace Halvo
