#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
}

namespace Halvo {

/// Each time it is shown, fades `canvasGroup` in (or out) after `startDelay` seconds, in
/// `durationInSeconds`; a group faded out may then take its object with it.
class CanvasGroupDelayDisplay : public engine::Component {
public:
    engine::CanvasGroup* canvasGroup = nullptr;
    bool hideInsteadOfShow = false;
    float startDelay = 0;
    float durationInSeconds = 0.5f;
    bool destroyAfterHiding = false;

    void onEnable() override;

private:
    engine::SequencePtr running_;
};

}  // namespace Halvo
