#pragma once

#include "engine/scene/Component.h"

namespace Halvo {

/// On an element's main sprite: the first time it shows on screen the preview moves on.
class BubbleRendererOnVisible : public engine::Component {
public:
    bool hasBecameVisible = false;

    void onBecameVisible() override;
};

}  // namespace Halvo
