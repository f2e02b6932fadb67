#pragma once

#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

namespace Halvo {

/// Each time it is shown, puts its element where `target` is drawn: same centre, same turn.
class UiCopyPosition : public engine::Component {
public:
    engine::RectTransform* target = nullptr;

    void onEnable() override;
};

}  // namespace Halvo
