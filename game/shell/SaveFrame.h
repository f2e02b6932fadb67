#pragma once

#include "engine/scene/Component.h"

namespace Halvo {

/// Runs the save manager's end-of-frame step after every frame's updates, in every scene (it
/// sits on the root object, which survives scene loads), and shows what the device's storage
/// must tell the player.
class SaveFrame : public engine::Component {
public:
    void lateUpdate() override;
};

}  // namespace Halvo
